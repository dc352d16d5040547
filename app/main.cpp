// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/csv_command.h"
#include "app/picture_command.h"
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

// Qt's own dialogs (files, questions, printing) in the user's language, as the rest.
void TranslateQt(QTranslator& texts) {
    if (texts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&texts);
}

// A command's stderr carries its one line of error and nothing else: Qt's own remarks (a
// runtime folder the offscreen platform misses, say) are not the user's business there.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "pohybovnik: %s\n", message.toUtf8().constData());
        std::abort();
    }
}

// Everything but the window: runs where there is no display at all.
int RunWithoutWindow(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(Arguments(1, argc, argv));
    if (!line.error.isEmpty()) {
        QCoreApplication app(argc, argv);
        return Fail(line.error);
    }
    switch (line.mode) {
    case CommandLine::Mode::Help:
        std::fputs(Usage().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("%s\n", VersionText().toUtf8().constData());
        return 0;
    case CommandLine::Mode::Csv: {
        QCoreApplication app(argc, argv);
        return RunCsvCommand(line.output, line.equations);
    }
    case CommandLine::Mode::Picture: {
        // The window is drawn, never shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietQt);
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        return RunPictureCommand(line);
    }
    case CommandLine::Mode::Window:
        break;
    }
    return Fail(QCoreApplication::translate("CommandLine",
                                            "volby pro okno nejsou; návod vypíše pohybovnik --help"));
}

} // namespace

int main(int argc, char** argv) {
    if (AsksWithoutWindow(Arguments(1, argc, argv))) return RunWithoutWindow(argc, argv);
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
            names = Arguments(i, argc, argv);
            break;
        }
    }
    QApplication app(qtArgc, argv);
    const CommandLine line = ParseCommandLine(Arguments(1, qtArgc, argv) + names);
    if (!line.error.isEmpty()) return Fail(line.error);
    QTranslator qtTexts;
    TranslateQt(qtTexts);
    PrepareApplication();
    Form1 form;
    form.Load();
    // An equations file named on the command line is opened once the window is up, as if
    // chosen with "Otevřít rovnice…".
    if (line.equations) form.OpenEquations(*line.equations);
    return QApplication::exec();
}
