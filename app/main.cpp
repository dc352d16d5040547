// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/csv_command.h"
#include "app/picture_command.h"
#include "app/video_command.h"
#include "files/file_io.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/main_window.h"
#include "window/program_style.h"
#include "window/scale_host.h"

#include <QApplication>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// A command's stderr carries its one line of error and nothing else: Qt's own remarks (a
// runtime folder the offscreen platform misses, say) are not the user's business there.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "pohybovnik: %s\n", message.toUtf8().constData());
        std::abort();
    }
}

// Text for stdout, which may fail as any file: a full disk, a closed pipe.
int Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const int error = errno != 0 ? errno : EIO;
    return Fail(QCoreApplication::translate("CommandLine", "Standardní výstup nelze zapsat: %1.")
                    .arg(SystemErrorText(error)));
}

// Whether an argument before "--" may be one of Qt's own options of the window (-style …),
// which only a QApplication on a display takes out.
bool MayHoldQtOptions(const QByteArrayList& arguments) {
    for (const QByteArray& argument : arguments) {
        if (argument == "--") return false;
        if (argument.startsWith('-') && argument != "-") return true;
    }
    return false;
}

// Everything but the window: runs where there is no display at all. Its texts are in the
// locale's language, so the line is read again once that is installed.
int RunWithoutWindow(int argc, char** argv) {
    const QByteArrayList arguments = Arguments(1, argc, argv);
    const CommandLine::Mode mode = ParseCommandLine(arguments).mode;
    // Pictures and videos are drawn from a window that is never shown: no display is needed.
    const bool picture = mode == CommandLine::Mode::Picture || mode == CommandLine::Mode::Video;
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (picture) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietQt);
        app = std::make_unique<QApplication>(qtArgc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(qtArgc, argv);
    }
    SetLanguage(SystemLanguage(QLocale::system()));
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.error.isEmpty()) return Fail(line.error);
    switch (line.mode) {
    case CommandLine::Mode::Help:
        return Print(Usage());
    case CommandLine::Mode::Version:
        return Print(VersionText() + QLatin1Char('\n'));
    case CommandLine::Mode::Csv:
        return RunCsvCommand(line.output, line.equations);
    case CommandLine::Mode::Picture:
        return RunPictureCommand(line);
    case CommandLine::Mode::Video:
        return RunVideoCommand(line);
    case CommandLine::Mode::Window:
        break;
    }
    return Fail(QCoreApplication::translate(
        "CommandLine", "volby pro okno nejsou; návod vypíše pohybovnik --help"));
}

} // namespace

int main(int argc, char** argv) {
    // A file that outgrows the limit of ulimit -f then fails to write, with a message and
    // nothing left of it, instead of ending the program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArrayList arguments = Arguments(1, argc, argv);
    if (AsksWithoutWindow(arguments)) return RunWithoutWindow(argc, argv);
    if (!DisplayFound()) {
        int qtArgc = 1;
        const QCoreApplication app(qtArgc, argv);
        SetLanguage(SystemLanguage(QLocale::system()));
        // A mistake in the arguments comes first: it stays after a display is found.
        if (!MayHoldQtOptions(arguments)) {
            const CommandLine line = ParseCommandLine(arguments);
            if (!line.error.isEmpty()) return Fail(line.error);
        }
        return Fail(QCoreApplication::translate(
            "CommandLine", "nenalezen displej (není nastaveno DISPLAY ani WAYLAND_DISPLAY). Bez "
                           "okna lze data zapsat příkazem pohybovnik --csv VÝSTUP.csv."));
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
    PrepareApplication();
    // Until the stored choice is read, in the system's language: reading it may have a word
    // to say about the settings file.
    SetLanguage(SystemLanguage(QLocale::system()));
    StartLanguage();
    const CommandLine line = ParseCommandLine(Arguments(1, qtArgc, argv) + names);
    if (!line.error.isEmpty()) return Fail(line.error);
    QCoreApplication::setApplicationVersion(QStringLiteral(POHYBOVNIK_VERSION));
    MainWindow window;
    window.host().ShowRemembered();
    Form1& form = window.form();
    form.Load();
    // An equations file named on the command line is opened once the window is up, as if
    // chosen with "Otevřít rovnice…".
    if (line.equations) form.OpenEquations(*line.equations);
    return QApplication::exec();
}
