// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a shell user runs it: where its output lands ("-", /dev/stdout, a
// descriptor, a device, a named pipe, the very file it reads), names that are not UTF-8, a
// file named like an option after "--", files it must not or cannot read, and a disk that
// fills up part-way through a save.

#include "files/csv_export.h"
#include "files/equation_file.h"
#include "model/equations.h"
#include "model/examples.h"
#include "model/motion.h"

#include "file_test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// What --csv writes for these equations under the C.UTF-8 locale of the runs.
QByteArray CsvOf(const model::Equations& eq) {
    const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    return MotionCsv(*tab, QLocale::c());
}

mode_t KindOf(const QByteArray& path) {
    struct stat found {};
    return ::lstat(path.constData(), &found) == 0 ? found.st_mode & S_IFMT : 0;
}

class CommandLine : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QByteArray Path(const QByteArray& name) const { return Folder() + '/' + name; }
    QByteArray Folder() const { return QFile::encodeName(dir_.path()); }
    RunResult Shell(const QByteArray& script) const {
        return RunShell(Program, script, dir_.path());
    }
    RunResult Csv(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {},
                  int timeoutMs = 60000) const {
        return RunProgram(Program, QStringList{QStringLiteral("--csv")} + arguments,
                          QStringLiteral("C.UTF-8"), prepare, timeoutMs);
    }
    QString Named(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir_;
};

// ---- Standard output and descriptors --------------------------------------------------------

struct StreamCase {
    const char* name;
    const char* script; // in a folder that holds log.csv with OldLog
    bool whole;         // else only the first two lines reach log.csv
    bool status;        // the script records the program's exit code in "status"
};

void PrintTo(const StreamCase& c, std::ostream* out) {
    *out << c.name;
}

const StreamCase StreamCases[] = {
    {"AppendedThroughDevStdout", R"("$POHYBOVNIK" --csv /dev/stdout >> log.csv; echo $? > status)",
     true, true},
    {"AppendedThroughDash", R"("$POHYBOVNIK" --csv - >> log.csv; echo $? > status)", true, true},
    {"AppendedThroughADescriptor", R"("$POHYBOVNIK" --csv /dev/fd/3 3>> log.csv; echo $? > status)",
     true, true},
    {"PipedThroughDevStdout",
     R"({ "$POHYBOVNIK" --csv /dev/stdout; echo $? > status; } | cat >> log.csv)", true, true},
    {"PipedThroughDash", R"({ "$POHYBOVNIK" --csv -; echo $? > status; } | cat >> log.csv)", true,
     true},
    {"PipedIntoHead", R"("$POHYBOVNIK" --csv /dev/stdout | head -n 2 >> log.csv)", false, false},
};

constexpr char OldLog[] = "starý záznam\n";

class WritingToAStream : public CommandLine, public testing::WithParamInterface<StreamCase> {};

// The stream is written as it stands: an append keeps what was there, a pipe gets the table,
// and no file named "-" or "stdout" appears.
TEST_P(WritingToAStream, KeepsWhatWasThereAndMakesNoFile) {
    const StreamCase& c = GetParam();
    WriteNative(Path("log.csv"), OldLog);
    const RunResult run = Shell(c.script);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QByteArray csv = CsvOf(DefaultEquations());
    const QByteArray expected =
        c.whole ? csv : csv.left(csv.indexOf('\n', csv.indexOf('\n') + 1) + 1);
    EXPECT_EQ(ReadNative(Path("log.csv")), OldLog + expected);
    if (c.status) {
        EXPECT_EQ(ReadNative(Path("status")), "0\n");
    }
    const QByteArrayList files =
        c.status ? QByteArrayList{"log.csv", "status"} : QByteArrayList{"log.csv"};
    EXPECT_EQ(NamesIn(Folder()), files);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, WritingToAStream, testing::ValuesIn(StreamCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Devices and named pipes ----------------------------------------------------------------

// A device like the system's, made in the test's folder where the root may make one, so that
// a regression that replaces the file hits only this copy.
QByteArray DeviceLike(const QByteArray& folder, const char* name, unsigned minor) {
    const QByteArray own = folder + '/' + name;
    if (::mknod(own.constData(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
        const int fd = ::open(own.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return own;
        }
        ::unlink(own.constData());
    }
    // Others cannot replace anything in /dev.
    return ::geteuid() == 0 ? QByteArray() : QByteArray("/dev/") + name;
}

TEST_F(CommandLine, ADeviceIsWrittenInPlace) {
    const QByteArray null = DeviceLike(Folder(), "null", 3);
    const QByteArray full = DeviceLike(Folder(), "full", 7);
    if (null.isEmpty() || full.isEmpty()) GTEST_SKIP() << "no device of the test's own";

    const RunResult toNull = Csv({QFile::decodeName(null)});
    EXPECT_EQ(toNull.exitCode, 0) << toNull.err.toStdString();
    EXPECT_TRUE(toNull.err.isEmpty()) << toNull.err.toStdString();

    const RunResult toFull = Csv({QFile::decodeName(full)});
    ExpectOneErrorLine(toFull);
    EXPECT_TRUE(toFull.err.endsWith("nelze uložit: na disku není dost místa.\n"))
        << toFull.err.toStdString();

    EXPECT_EQ(KindOf(null), static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(KindOf(full), static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(NamesIn(Folder()).size(), qsizetype{null.startsWith(Folder()) ? 2 : 0});
}

TEST_F(CommandLine, ANamedPipeIsWrittenInPlaceForItsReader) {
    const QByteArray pipe = Path("roura.csv");
    ASSERT_EQ(::mkfifo(pipe.constData(), 0644), 0);
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Room for the whole table, so that the program ends before the test reads.
    ::fcntl(reader, F_SETPIPE_SZ, 1 << 20);

    const RunResult run = Csv({QFile::decodeName(pipe)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray got;
    char buffer[65536];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, n);
    ::close(reader);
    EXPECT_EQ(got, CsvOf(DefaultEquations()));
    EXPECT_EQ(KindOf(pipe), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(NamesIn(Folder()), QByteArrayList{"roura.csv"});
}

TEST_F(CommandLine, ANamedPipeWithoutAReaderIsRefusedAtOnce) {
    const QByteArray pipe = Path("roura.csv");
    ASSERT_EQ(::mkfifo(pipe.constData(), 0644), 0);
    const RunResult run = Csv({QFile::decodeName(pipe)}, {}, 20000);
    ExpectOneErrorLine(run);
    EXPECT_TRUE(run.err.endsWith("nelze uložit: z pojmenované roury (FIFO) nikdo nečte.\n"))
        << run.err.toStdString();
    EXPECT_EQ(KindOf(pipe), static_cast<mode_t>(S_IFIFO));
}

// A named pipe given as the equations would wait for a writer for ever.
TEST_F(CommandLine, ANamedPipeIsNotReadAsEquations) {
    ASSERT_EQ(::mkfifo(Path("f.pohyb").constData(), 0644), 0);
    const RunResult run = Csv({Named("o.csv"), Named("f.pohyb")}, {}, 20000);
    ExpectOneErrorLine(run);
    EXPECT_EQ(run.err,
              "pohybovnik: Soubor „f.pohyb“ nelze otevřít: jde o pojmenovanou rouru (FIFO).\n");
    EXPECT_EQ(NamesIn(Folder()), QByteArrayList{"f.pohyb"});
}

// ---- The output is the input ----------------------------------------------------------------

struct SameFileCase {
    const char* name;
    const char* script; // in a folder that holds rovnice.pohyb
};

void PrintTo(const SameFileCase& c, std::ostream* out) {
    *out << c.name;
}

const SameFileCase SameFileCases[] = {
    {"SameName", R"("$POHYBOVNIK" --csv rovnice.pohyb rovnice.pohyb)"},
    {"ThroughALink",
     R"(ln -s rovnice.pohyb odkaz.csv && "$POHYBOVNIK" --csv odkaz.csv rovnice.pohyb)"},
    {"HardLink", R"(ln rovnice.pohyb druhy.csv && "$POHYBOVNIK" --csv druhy.csv rovnice.pohyb)"},
    {"StandardOutputIntoIt", R"("$POHYBOVNIK" --csv - rovnice.pohyb >> rovnice.pohyb)"},
};

class WritingOverTheInput : public CommandLine, public testing::WithParamInterface<SameFileCase> {};

TEST_P(WritingOverTheInput, IsRefusedAndTheEquationsStay) {
    const QByteArray equations = EquationFileBytes(model::Examples()[3].equations);
    WriteNative(Path("rovnice.pohyb"), equations);
    const RunResult run = Shell(GetParam().script);
    ExpectOneErrorLine(run);
    EXPECT_TRUE(
        QString::fromUtf8(run.err).contains(QStringLiteral("je týž soubor jako soubor rovnic")))
        << run.err.toStdString();
    EXPECT_EQ(ReadNative(Path("rovnice.pohyb")), equations);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, WritingOverTheInput, testing::ValuesIn(SameFileCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Names ----------------------------------------------------------------------------------

// Names go from the command line to the system byte for byte: Qt's text of a name that is not
// UTF-8 would be another name.
TEST_F(CommandLine, NamesThatAreNotUtf8AreTakenByteForByte) {
    const model::Equations eq = model::Examples()[3].equations;
    WriteNative(Path("bad\xff\xfename.pohyb"), EquationFileBytes(eq));

    const RunResult read =
        Shell(R"sh("$POHYBOVNIK" --csv o.csv "$(printf 'bad\377\376name.pohyb')")sh");
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(ReadNative(Path("o.csv")), CsvOf(eq));

    const RunResult written = Shell(R"sh("$POHYBOVNIK" --csv "$(printf 'm\351\370r.csv')" &&)sh"
                                    R"sh( "$POHYBOVNIK" --csv "$(printf 'm\350\340r.csv')")sh");
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(NamesIn(Folder()), (QByteArrayList{"bad\xff\xfename.pohyb", "m\xe8\xe0r.csv",
                                                 "m\xe9\xf8r.csv", "o.csv"}));
    EXPECT_EQ(ReadNative(Path("m\xe9\xf8r.csv")), CsvOf(DefaultEquations()));
    EXPECT_EQ(ReadNative(Path("m\xe8\xe0r.csv")), CsvOf(DefaultEquations()));

    // A message shows the bytes that are not UTF-8, so that the name can be told apart.
    const RunResult missing =
        Shell(R"sh("$POHYBOVNIK" --csv o.csv "$(printf 'chyb\355.pohyb')")sh");
    ExpectOneErrorLine(missing);
    EXPECT_EQ(missing.err,
              "pohybovnik: Soubor „chyb\\xED.pohyb“ nelze otevřít: soubor neexistuje.\n");
}

// The window opens the file named on its command line; seen from outside as that file being
// opened.
struct WindowCase {
    const char* name;
    const char* script;
    QByteArray file;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

const WindowCase WindowCases[] = {
    // Qt would take "-reverse" as its own option.
    {"NamedLikeAQtOptionAfterDoubleDash", R"(exec "$POHYBOVNIK" -- -reverse)", "-reverse"},
    {"NamedInBytesThatAreNotUtf8", R"sh(exec "$POHYBOVNIK" "$(printf 'rovnice\377.pohyb')")sh",
     "rovnice\xff.pohyb"},
};

class StartingTheWindow : public CommandLine, public testing::WithParamInterface<WindowCase> {};

TEST_P(StartingTheWindow, OpensTheFileNamed) {
    const WindowCase& c = GetParam();
    WriteNative(Path(c.file), EquationFileBytes(model::Examples()[3].equations));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, Path(c.file).constData(), IN_OPEN), 0);

    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The window remembers folders; not in the user's own settings.
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("nastavení")));
    env.insert(QStringLiteral("POHYBOVNIK"), Program);
    window.setProcessEnvironment(env);
    window.setWorkingDirectory(dir_.path());
    window.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(c.script)});
    ASSERT_TRUE(window.waitForStarted());

    bool opened = false;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            opened = true;
            break;
        }
        if (window.waitForFinished(1)) break;
    }
    const bool running = window.state() == QProcess::Running;
    window.kill();
    window.waitForFinished();
    ::close(watch);
    EXPECT_TRUE(opened) << "the file was not opened";
    EXPECT_TRUE(running) << window.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StartingTheWindow, testing::ValuesIn(WindowCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Files that cannot be read or written ---------------------------------------------------

// A file the user may not read is named so in Czech, not in the system's English.
TEST_F(CommandLine, AnUnreadableFileIsNamedInCzech) {
    const QByteArray secret = Path("tajné.pohyb");
    WriteNative(secret, EquationFileBytes(DefaultEquations()));
    ASSERT_EQ(::chmod(secret.constData(), 0), 0);
    ASSERT_EQ(::chmod(Folder().constData(), 0755), 0);
    // Permissions do not stop the root, so the program runs as nobody then, from a copy in
    // the test's folder: the build folder may lie where nobody cannot reach it.
    const bool root = ::geteuid() == 0;
    QString program = Program;
    if (root) {
        program = Named("pohybovnik");
        ASSERT_TRUE(QFile::copy(Program, program));
        ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
    }
    const auto asNobody = [root](QProcess& p) {
        if (!root) return;
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    };
    const RunResult run =
        RunProgram(program, {QStringLiteral("--csv"), Named("o.csv"), QFile::decodeName(secret)},
                   QStringLiteral("C.UTF-8"), asNobody, 60000);
    ExpectOneErrorLine(run);
    EXPECT_EQ(run.err, "pohybovnik: Soubor „tajné.pohyb“ nelze otevřít: přístup odepřen.\n");
}

// The disk fills up part-way through the table (or the file outgrows ulimit -f, whose signal
// would end the program unheard and leave its temporary file): the old file stays, nothing
// else is left.
TEST_F(CommandLine, AFullDiskKeepsTheOldFile) {
    const QByteArray out = Path("pohyb.csv");
    WriteNative(out, "stará data\n");
    const RunResult run = Csv({QFile::decodeName(out)}, [](QProcess& process) {
        LimitFileSize(process, 4096, FileSizeSignal::Default);
    });
    ExpectOneErrorLine(run);
    EXPECT_TRUE(run.err.endsWith("nelze uložit: soubor by byl větší, než systém dovoluje.\n"))
        << run.err.toStdString();
    EXPECT_EQ(ReadNative(out), "stará data\n");
    EXPECT_EQ(NamesIn(Folder()), QByteArrayList{"pohyb.csv"});
}

// Expressions and a span: the time column runs over the span, each coordinate from its own.
TEST_F(CommandLine, FreeFormEquationsAndTheirSpanAreExported) {
    model::Equations eq = DefaultEquations();
    eq.ExprText[0] = "t - sin(t)";
    eq.ExprText[2] = "1 - cos(t)";
    eq.TimeStart = -6.2832f;
    eq.TimeEnd = 6.2832f;
    const QByteArray file = Path("cykloida.pohyb");
    WriteNative(file, EquationFileBytes(eq));
    const RunResult run = Csv({Named("cykloida.csv"), QFile::decodeName(file)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray csv = ReadNative(Path("cykloida.csv"));
    EXPECT_EQ(csv, CsvOf(eq));
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_GT(lines.size(), model::SampleCount);
    EXPECT_TRUE(lines[1].startsWith("-6.2832,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[model::SampleCount].startsWith("6.2832,"))
        << lines[model::SampleCount].toStdString();
}

// A coordinate without a value anywhere in the span would give a table of times alone.
TEST_F(CommandLine, ACoordinateWithoutAValueInTheSpanIsRefused) {
    model::Equations eq = DefaultEquations();
    eq.ExprText[1] = "ln(-t)";
    const QByteArray file = Path("nic.pohyb");
    WriteNative(file, EquationFileBytes(eq));
    const RunResult run = Csv({Named("nic.csv"), QFile::decodeName(file)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("pohybovnik: y(t) = ln(-t) ")) << run.err.toStdString();
    EXPECT_EQ(KindOf(Path("nic.csv")), 0u);
}

// ---- What the messages show ----------------------------------------------------------------

// Text the user gave is quoted in a message with what cannot be seen spelled out: a
// right-to-left override would turn the rest of the line around, a control would hide.
struct QuotedCase {
    const char* name;
    const char* script;
    QByteArray line;
};

void PrintTo(const QuotedCase& c, std::ostream* out) {
    *out << c.name;
}

const QuotedCase QuotedCases[] = {
    {"OverrideInAnOptionValue",
     R"sh("$POHYBOVNIK" --picture o.png --what "$(printf 'v\342\200\256iew')")sh",
     "pohybovnik: --what „v<U+202E>iew“ neznám; zvolte view, graph1, graph2, graphs nebo "
     "window\n"},
    {"OverrideInAFileName",
     R"sh("$POHYBOVNIK" --csv o.csv "$(printf 'a\342\200\256bvqp.pohyb')")sh",
     "pohybovnik: Soubor „a<U+202E>bvqp.pohyb“ nelze otevřít: soubor neexistuje.\n"},
    {"ControlsInAFileName",
     R"sh("$POHYBOVNIK" --csv "$(printf 'chyb\303\255/a\033[2Jb\tc.csv')")sh",
     "pohybovnik: Soubor „chybí/a<U+001B>[2Jb<U+0009>c.csv“ nelze uložit: složka „chybí“ "
     "neexistuje.\n"},
    {"NewLineInAFileName", "\"$POHYBOVNIK\" --csv o.csv 'a\nb.pohyb'",
     "pohybovnik: Soubor „a<U+000A>b.pohyb“ nelze otevřít: soubor neexistuje.\n"},
    {"BytesThatAreNotUtf8InAnOptionValue",
     R"sh("$POHYBOVNIK" --video o.mp4 --what "$(printf 'v\377')")sh",
     "pohybovnik: --what je view, graphs nebo window, ne „v\\xFF“\n"},
};

class QuotingTheUser : public CommandLine, public testing::WithParamInterface<QuotedCase> {};

TEST_P(QuotingTheUser, ShowsWhatCannotBeSeen) {
    const RunResult run = Shell(GetParam().script);
    ExpectOneErrorLine(run);
    EXPECT_EQ(run.err, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, QuotingTheUser, testing::ValuesIn(QuotedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Without a display, a mistake on the command line is named before the missing display; an
// argument Qt might take as its own is left for the window to read, after the display.
struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    QByteArray line;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) {
    *out << c.name;
}

const NoDisplayCase NoDisplayCases[] = {
    {"TwoFiles",
     {"a.pohyb", "b.pohyb"},
     "pohybovnik: zadejte nejvýš jeden soubor rovnic, ne 2; návod vypíše pohybovnik --help\n"},
    {"EmptyName", {""}, "pohybovnik: název souboru rovnic je prázdný\n"},
    {"OneFile",
     {"a.pohyb"},
     "pohybovnik: nenalezen displej (není nastaveno DISPLAY ani WAYLAND_DISPLAY). Bez okna lze "
     "data zapsat příkazem pohybovnik --csv VÝSTUP.csv.\n"},
    {"QtOption",
     {"-style", "fusion", "a.pohyb"},
     "pohybovnik: nenalezen displej (není nastaveno DISPLAY ani WAYLAND_DISPLAY). Bez okna lze "
     "data zapsat příkazem pohybovnik --csv VÝSTUP.csv.\n"},
};

class WithoutADisplay : public CommandLine, public testing::WithParamInterface<NoDisplayCase> {};

TEST_P(WithoutADisplay, NamesTheFirstMistake) {
    const RunResult run = RunProgram(Program, GetParam().arguments, QStringLiteral("C.UTF-8"));
    ExpectOneErrorLine(run);
    EXPECT_EQ(run.err, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, WithoutADisplay, testing::ValuesIn(NoDisplayCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Standard output that cannot take the text is a failure like any file's.
TEST_F(CommandLine, AFullStandardOutputIsAnError) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const RunResult run =
            Shell(QByteArray("\"$POHYBOVNIK\" ") + option + " > /dev/full; echo $? > status");
        EXPECT_EQ(run.err,
                  "pohybovnik: Standardní výstup nelze zapsat: na disku není dost místa.\n");
        EXPECT_EQ(ReadNative(Path("status")), "1\n");
    }
}

// The modes without a window leave the window's recent files as they were.
TEST_F(CommandLine, CommandsDoNotTouchTheRecentFiles) {
    WriteNative(Path("rovnice.pohyb"), EquationFileBytes(model::Examples()[3].equations));
    const QString settings = Named("nastavení");
    const auto ownSettings = [&settings](QProcess& process) {
        QProcessEnvironment env = process.processEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings);
        process.setProcessEnvironment(env);
    };
    const QStringList commands[] = {
        {"--csv", Named("o.csv")},
        {"--picture", Named("o.png"), "--size", "40x40"},
        {"--video", Named("o.gif"), "--size", "40x40", "--speed", "100"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.constFirst().toStdString());
        const RunResult run = RunProgram(Program, command + QStringList{Named("rovnice.pohyb")},
                                         QStringLiteral("C.UTF-8"), ownSettings);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray written =
            ReadNative(QFile::encodeName(settings) + "/Pohybovnik/Pohybovnik.conf");
        EXPECT_FALSE(written.contains("rovnice.pohyb")) << written.toStdString();
    }
}

// ---- The language of the messages ----------------------------------------------------------

// The usage and the error line follow the language the user reads messages in (LANGUAGE, or
// the locale when it is not set), not the locale of numbers alone.
struct MessageLanguageCase {
    const char* name;
    const char* localeName;
    const char* language; // null: not set
    const char* option;
    QByteArray start; // of standard output for --help, of standard error otherwise
};

const MessageLanguageCase MessageLanguageCases[] = {
    {"HelpInEnglish", "C.UTF-8", "en", "--help", "usage: pohybovnik"},
    {"HelpInCzech", "C.UTF-8", "cs", "--help", "použití: pohybovnik"},
    {"HelpInEnglishByLocale", "C.UTF-8", nullptr, "--help", "usage: pohybovnik"},
    {"HelpInCzechByLocale", "cs_CZ.UTF-8", nullptr, "--help", "použití: pohybovnik"},
    {"HelpInEnglishOverCzechNumbers", "cs_CZ.UTF-8", "en", "--help", "usage: pohybovnik"},
    {"ErrorInEnglish", "C.UTF-8", "en", "--bogus", "pohybovnik: unknown option “--bogus”"},
    {"ErrorInCzech", "C.UTF-8", "cs", "--bogus", "pohybovnik: neznámá volba „--bogus“"},
};

class MessageLanguage : public testing::TestWithParam<MessageLanguageCase> {};

TEST_P(MessageLanguage, FollowsTheLanguageOfMessages) {
    const MessageLanguageCase& c = GetParam();
    const RunResult run =
        RunProgram(Program, {QString::fromLatin1(c.option)}, QString::fromLatin1(c.localeName),
                   [&c](QProcess& process) {
                       QProcessEnvironment env = process.processEnvironment();
                       env.remove(QStringLiteral("LANGUAGE"));
                       if (c.language)
                           env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
                       process.setProcessEnvironment(env);
                   });
    const bool help = QByteArray(c.option) == "--help";
    if (help) {
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QByteArray());
    } else {
        ExpectOneErrorLine(run);
    }
    const QByteArray& shown = help ? run.out : run.err;
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommandLine, MessageLanguage, testing::ValuesIn(MessageLanguageCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The window's word about a settings file it sets aside is in the language of the messages,
// as everything else it says.
TEST_F(CommandLine, TheWindowSetsASettingsFileAsideInTheLanguageOfMessages) {
    const struct {
        const char* language;
        const char* line; // %1 is the settings file
    } rows[] = {
        {"en", "pohybovnik: The settings file “%1” is not a settings file, so it is not read; it "
               "was set aside as “%1.bad”.\n"},
        {"cs", "pohybovnik: Soubor nastavení „%1“ nejde o soubor nastavení, proto se nečte; byl "
               "odložen jako „%1.bad“.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        QTemporaryDir settings;
        const QString file = settings.filePath(QStringLiteral("Pohybovnik/Pohybovnik.conf"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        WriteNative(QFile::encodeName(file), "Nákupní seznam\nmléko\n");

        QProcess window;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(row.language));
        window.setProcessEnvironment(env);
        window.start(Program, QStringList{});
        QByteArray err;
        for (QDeadlineTimer deadline(30000); !deadline.hasExpired() && !err.contains('\n');) {
            window.waitForReadyRead(100);
            err += window.readAllStandardError();
            // Qt's own remarks (a runtime folder it misses) may come first.
            while (err.contains('\n') && !err.startsWith("pohybovnik: "))
                err.remove(0, err.indexOf('\n') + 1);
            if (window.state() == QProcess::NotRunning) break;
        }
        window.kill();
        window.waitForFinished();
        EXPECT_EQ(QString::fromUtf8(err), QString::fromUtf8(row.line).arg(file));
    }
}

} // namespace
