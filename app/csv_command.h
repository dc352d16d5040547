// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data export from the command line, without a window.

#include <QByteArrayList>

// `--csv OUT.csv [FILE.pohyb]` (the arguments after the program name, byte for byte as the
// command line has them): computes the default equations or those of FILE and writes OUT by
// the rules of the system locale. OUT must not be FILE itself. Needs only a
// QCoreApplication. Returns the exit code: 0, or 1 after one line "pohybovnik: …" on stderr.
int RunCsvCommand(const QByteArrayList& arguments);
