// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The video export from the command line, without a screen.

struct CommandLine;

// `--video OUT.mp4|OUT.gif [--what view|graphs|window] [--size WxH] [--speed S]
// [FILE.pohyb]`, read by the program's parser: the window is made on Qt's offscreen platform
// (the QApplication exists already) as it starts, with the equations of FILE, and the whole
// motion is written as the export dialog writes it. The format follows OUT's extension.
// Returns the exit code: 0, or 1 after one line "pohybovnik: …" on stderr.
int RunVideoCommand(const CommandLine& line);
