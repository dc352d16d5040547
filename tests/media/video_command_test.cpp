// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `pohybovnik --video` as a script runs it, with no display: the videos read back, and every
// refusal and failure as one line on stderr, exit code 1 and nothing partial left.

#include "files/equation_file.h"
#include "model/equations.h"

#include "video_probe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString Program = QStringLiteral(POHYBOVNIK_EXE);

struct Outcome {
    int exitCode;
    QString err;
    QString out;
};

// In folder, with no display; limit caps the size of the files it writes, as a full disk.
Outcome Launch(const QString& folder, const QStringList& arguments, rlim_t limit = RLIM_INFINITY) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // The lines these tests read are the Czech ones.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([limit] {
        // As a shell starts it: the signal's default action ends a program that lets it.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &r);
    });
    process.start(Program, arguments);
    if (!process.waitForFinished(120000)) return {-1, QStringLiteral("did not finish"), {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

Outcome Video(const QString& folder, const QStringList& arguments, rlim_t limit = RLIM_INFINITY) {
    return Launch(folder, QStringList{QStringLiteral("--video")} + arguments, limit);
}

// A point that does not move in x, unlike the default helix.
model::Equations OtherEquations() {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    eq.Coef[0].fill(0.0f);
    return eq;
}

class VideoCommand : public testing::Test {
protected:
    void SetUp() override {
        if (Tool("ffprobe").isEmpty())
            GTEST_SKIP() << "ffprobe (Debian package ffmpeg) is not installed";
    }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

struct WrittenCase {
    const char* name;
    QStringList arguments; // after --video; the output first
    VideoShape shape;
    const char* out; // the size used, where it is not the one asked for
};

std::ostream& operator<<(std::ostream& out, const WrittenCase& c) {
    return out << c.name;
}

class VideoCommandWrites : public VideoCommand, public testing::WithParamInterface<WrittenCase> {};

TEST_P(VideoCommandWrites, AVideoThatReadsBack) {
    const WrittenCase& c = GetParam();
    QString error;
    ASSERT_TRUE(WriteEquationFile(Path("jiné.pohyb"), OtherEquations(), &error))
        << error.toStdString();

    const Outcome run = Video(dir.path(), c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_EQ(run.out.toStdString(), c.out);
    ExpectVideo(dir.filePath(c.arguments[0]), c.shape);
    EXPECT_EQ(Entries(), (QStringList{c.arguments[0], "jiné.pohyb"}));
}

// The first frame of a video of the file's equations is not that of the default ones.
TEST_F(VideoCommand, DrawsTheEquationsOfTheFile) {
    QString error;
    ASSERT_TRUE(WriteEquationFile(Path("jiné.pohyb"), OtherEquations(), &error))
        << error.toStdString();
    ASSERT_EQ(Video(dir.path(), {"výchozí.gif", "--size", "120x200"}).exitCode, 0);
    ASSERT_EQ(Video(dir.path(), {"jiné.gif", "--size", "120x200", "jiné.pohyb"}).exitCode, 0);
    const auto first = [this](const QString& video) {
        const QString png = dir.filePath(video + QStringLiteral(".png"));
        RunTool(Tool("ffmpeg"), {"-v", "error", "-i", dir.filePath(video), "-frames:v", "1", png});
        return QImage(png);
    };
    const QImage ours = first(QStringLiteral("výchozí.gif"));
    const QImage theirs = first(QStringLiteral("jiné.gif"));
    ASSERT_EQ(ours.size(), QSize(120, 200));
    EXPECT_NE(ours, theirs);
}

// Beside the view, a frame of the view with the graphs shows the picture of both graphs that
// --picture saves at the frame's height: their labels whole, and where the picture has them.
TEST_F(VideoCommand, GraphsBesideTheViewAreThePictureOfTheGraphs) {
    ASSERT_EQ(Launch(dir.path(), {"--picture", "natural.png", "--what", "graphs"}).exitCode, 0);
    const QSize graphs = QImage(Path("natural.png")).size();
    ASSERT_FALSE(graphs.isEmpty());
    ASSERT_EQ(Video(dir.path(), {"v.gif", "--what", "graphs"}).exitCode, 0);
    const QImage frame = FrameOf(Path("v.gif"), 0, Path("frame.png"));
    ASSERT_GT(frame.width(), graphs.width());
    const QString size = QStringLiteral("%1x%2").arg(graphs.width()).arg(frame.height());
    ASSERT_EQ(
        Launch(dir.path(), {"--picture", "tall.png", "--what", "graphs", "--size", size}).exitCode,
        0);
    const QImage picture(Path("tall.png"));
    ASSERT_EQ(picture.height(), frame.height());
    const InkMatch match = CompareInk(picture, frame, QPoint(frame.width() - picture.width(), 0));
    EXPECT_GT(match.ink, 1000);
    EXPECT_EQ(match.missing, 0);
    EXPECT_EQ(match.extra, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VideoCommandWrites,
    testing::Values(
        // The view as the window shows it, 293 x 509, evened for H.264.
        WrittenCase{"view_real_time",
                    {"a.mp4"},
                    VideoShape{401, 20.0, 20.05, {294, 510}},
                    "pohybovnik: MP4 má sudé rozměry, video „a.mp4“ má proto 294 × 510 pixelů "
                    "místo 293 × 509.\n"},
        // The view, 8 pixels and the picture of both graphs, 356 wide.
        WrittenCase{"graphs_twice_as_fast",
                    {"a.gif", "--what", "graphs", "--speed", "2"},
                    VideoShape{401, 40.0, 10.03, {657, 509}},
                    ""},
        WrittenCase{"window_at_half_size",
                    {"A.MP4", "--what", "window", "--size", "406x273"},
                    VideoShape{401, 20.0, 20.05, {406, 274}},
                    "pohybovnik: MP4 má sudé rozměry, video „A.MP4“ má proto 406 × 274 pixelů "
                    "místo 406 × 273.\n"},
        WrittenCase{"equations_of_a_file",
                    {"a.mp4", "--size", "100x100", "jiné.pohyb"},
                    VideoShape{401, 20.0, 20.05, {100, 100}},
                    ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Qt's text of a name that is not UTF-8 would be another name, perhaps another file's: such a
// name is refused, and a file of the name Qt would have made stays as it was.
TEST_F(VideoCommand, ANameThatIsNotUtf8IsRefused) {
    {
        QFile other(Path("o\xef\xbf\xbd.mp4")); // U+FFFD, the replacement character
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("other");
    }
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
    env.insert(QStringLiteral("POHYBOVNIK"), Program);
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(dir.path());
    shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral(R"sh("$POHYBOVNIK" --video "$(printf 'o\376.mp4')" --size 16x16)sh")});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_EQ(shell.readAllStandardError().toStdString(),
              "pohybovnik: Video „o\\xFE.mp4“ nelze uložit: název souboru není text v UTF-8; "
              "zvolte jiný název.\n");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("o\uFFFD.mp4")});
    QFile other(Path("o\xef\xbf\xbd.mp4"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "other");
}

struct RefusedCase {
    const char* name;
    QStringList arguments; // %1 is the test's folder
    rlim_t limit;
    QString line; // stderr, %1 is the test's folder
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

class VideoCommandRefuses : public VideoCommand, public testing::WithParamInterface<RefusedCase> {};

// One line and exit 1; an older file of the output's name stays as it was and nothing else
// is left.
TEST_P(VideoCommandRefuses, WithOneLineAndNothingPartial) {
    const RefusedCase& c = GetParam();
    {
        QFile older(Path("older.mp4"));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
        QFile notAFolder(Path("soubor"));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    QStringList arguments;
    for (const QString& a : c.arguments)
        arguments << (a.contains(QLatin1String("%1")) ? a.arg(dir.path()) : a);
    const Outcome run = Video(dir.path(), arguments, c.limit);
    EXPECT_EQ(run.exitCode, 1);
    const QString line = c.line.contains(QLatin1String("%1")) ? c.line.arg(dir.path()) : c.line;
    EXPECT_EQ(run.err.toStdString(), (QStringLiteral("pohybovnik: ") + line + '\n').toStdString());
    EXPECT_EQ(Entries(), (QStringList{"older.mp4", "soubor"}));
    QFile older(Path("older.mp4"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VideoCommandRefuses,
    testing::Values(
        RefusedCase{"other_extension",
                    {"older.avi"},
                    RLIM_INFINITY,
                    "výstup „older.avi“ musí mít příponu .mp4 nebo .gif"},
        RefusedCase{"unknown_content",
                    {"older.mp4", "--what", "both"},
                    RLIM_INFINITY,
                    "--what je view, graphs nebo window, ne „both“"},
        RefusedCase{"size_too_small",
                    {"older.mp4", "--size", "8x8"},
                    RLIM_INFINITY,
                    "--size je ŠÍŘKAxVÝŠKA v pixelech, 16 až 8192, ne „8x8“"},
        RefusedCase{"speed_not_a_number",
                    {"older.mp4", "--speed", "rychle"},
                    RLIM_INFINITY,
                    "--speed je kladné číslo do 100 (1 je skutečná rychlost), ne „rychle“"},
        RefusedCase{"speed_too_slow",
                    {"older.mp4", "--speed", "0.01"},
                    RLIM_INFINITY,
                    "Video nelze uložit: rychlost 0.01 dává méně než jeden snímek za sekundu."},
        RefusedCase{"value_missing",
                    {"older.mp4", "--size"},
                    RLIM_INFINITY,
                    "u volby --size chybí hodnota; návod vypíše pohybovnik --help"},
        RefusedCase{"missing_folder",
                    {"%1/chybí/a.mp4"},
                    RLIM_INFINITY,
                    "Video „%1/chybí/a.mp4“ nelze uložit: složka „%1/chybí“ neexistuje."},
        RefusedCase{"file_for_a_folder",
                    {"%1/soubor/a.mp4"},
                    RLIM_INFINITY,
                    "Video „%1/soubor/a.mp4“ nelze uložit: „%1/soubor“ není složka."},
        RefusedCase{"unwritable_folder",
                    {"/sys/a.mp4"},
                    RLIM_INFINITY,
                    "Video „/sys/a.mp4“ nelze uložit: do složky „/sys“ nelze zapisovat."},
        RefusedCase{"missing_equations",
                    {"a.mp4", "chybí.pohyb"},
                    RLIM_INFINITY,
                    "Soubor „chybí.pohyb“ nelze otevřít: soubor neexistuje."},
        RefusedCase{"full_disk",
                    {"%1/older.mp4"},
                    200000,
                    "Video „%1/older.mp4“ nelze uložit: soubor by byl větší, než systém "
                    "dovoluje."}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
