// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data export from the command line, without a window.

#include "files/file_io.h"

#include <optional>

// `--csv OUT.csv [FILE.pohyb]`: computes the default equations or those of FILE and writes
// OUT by the rules of the system locale. OUT must not be FILE itself. Needs only a
// QCoreApplication. Returns the exit code: 0, or 1 after one line "pohybovnik: …" on stderr.
int RunCsvCommand(const LocalPath& output, const std::optional<LocalPath>& equations);
