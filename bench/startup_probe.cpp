// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program as main does and ends as soon as the window's first frame is complete:
// the subject of startup_bench.

#include "first_frame.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication();
    Form1 form;
    FirstFrame firstFrame([] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    form.installEventFilter(&firstFrame);
    form.Load();
    QApplication::exec();
    return 1;
}
