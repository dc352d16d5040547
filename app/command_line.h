// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's arguments, all read by one QCommandLineParser. Names keep their bytes: an
// argument is handed to the parser as text in which each byte that is not UTF-8 stands as
// a code point of its own, and turned back into those bytes afterwards.

#include "files/file_io.h"

#include <QByteArrayList>
#include <QSize>
#include <QString>

#include <optional>

struct CommandLine {
    enum class Mode { Window, Help, Version, Csv, Picture, Video };
    Mode mode = Mode::Window;
    QString error;                         // one line, when the arguments are wrong
    LocalPath output;                      // of --csv, --picture and --video
    std::optional<LocalPath> equations;    // FILE.pohyb
    QString what = QStringLiteral("view"); // --what
    QSize size;                            // --size, when given
    std::optional<double> time;            // --time, in seconds
    std::optional<double> speed;           // --speed, 1 being real time
};

// Whether the arguments (after the program's name) ask for something other than the window:
// an option of the program's own before "--". Qt's options of the window (-style, -platform
// …) are taken out by QApplication before the parser sees the rest.
bool AsksWithoutWindow(const QByteArrayList& arguments);

CommandLine ParseCommandLine(const QByteArrayList& arguments);

// The usage that --help prints, ended by a new line.
QString Usage();

// "pohybovnik 0.1"
QString VersionText();

// Prints "pohybovnik: message" as exactly one line on stderr and returns 1.
int Fail(QString message);
