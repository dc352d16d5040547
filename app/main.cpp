// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/csv_command.h"
#include "app/video_command.h"
#include "window/form1.h"
#include "window/program_style.h"

#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* Usage = "použití: pohybovnik [--] [ROVNICE.pohyb]\n"
                              "         pohybovnik --csv VÝSTUP.csv [ROVNICE.pohyb]\n"
                              "         pohybovnik --video VÝSTUP.mp4|VÝSTUP.gif [--what "
                              "view|graphs|window] [--size ŠxV] [--speed S] [ROVNICE.pohyb]\n"
                              "Za -- jsou jen názvy souborů; VÝSTUP - je standardní výstup.\n";

// Qt would abort with a message of its own where it finds no display.
bool DisplayFound() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// The arguments from first on, byte for byte: Qt's text of them loses a name that is not
// UTF-8.
QByteArrayList Arguments(int first, int argc, char** argv) {
    QByteArrayList arguments;
    for (int i = first; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    // The export needs no window, so it runs where there is no display at all.
    if (argc > 1 && std::strcmp(argv[1], "--csv") == 0) {
        const QByteArrayList arguments = Arguments(1, argc, argv);
        QCoreApplication app(argc, argv);
        return RunCsvCommand(arguments);
    }
    // Drawn on Qt's offscreen platform, so it too runs without a display.
    if (argc > 1 && std::strcmp(argv[1], "--video") == 0) return RunVideoCommand(argc, argv);
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!DisplayFound()) {
        std::fputs("pohybovnik: nenalezen displej (není nastaveno DISPLAY ani WAYLAND_DISPLAY). "
                   "Bez okna lze data zapsat příkazem pohybovnik --csv VÝSTUP.csv.\n",
                   stderr);
        return 1;
    }
    // What follows "--" are file names, whatever they look like; Qt takes its own options out
    // of the arguments it is given, so it sees only those before.
    int qtArgc = argc;
    QByteArrayList names;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            qtArgc = i;
            names = Arguments(i + 1, argc, argv);
            break;
        }
    }
    QApplication app(qtArgc, argv);
    // Qt's own dialogs (files, questions) in the user's language, as the rest of the window.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    PrepareApplication();
    Form1 form;
    form.Load();
    // An equations file named on the command line is opened once the window is up, as if
    // chosen with "Otevřít rovnice…".
    names = Arguments(1, qtArgc, argv) + names;
    if (!names.isEmpty()) form.OpenEquations(LocalPath::FromNative(names.constFirst()));
    return QApplication::exec();
}
