// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture from the command line: the window is built where nobody sees it (Qt's offscreen
// platform unless the environment names another) and the picture drawn from it as the
// picture dialog would.

#include "app/command_line.h"

// Needs a QApplication. Returns the exit code: 0, or 1 after one line on stderr.
int RunPictureCommand(const CommandLine& line);
