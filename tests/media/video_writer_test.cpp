// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/video_writer.h"
#include "media/video_writer_backend.h"

#include "video_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using media::VideoFormat;
using media::VideoSettings;
using media::VideoWriter;

// Fully saturated colours, far from each other and from white, checked channel by channel against
// decoded pixels within each case's tolerance.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);
const QColor White(255, 255, 255);

// Left edge of the blue box in frame n: 20 at frame 0, 49 at frame 29. The box is 16 wide, so
// BoxLeft(n) + 8 is its centre column.
int BoxLeft(int frame) {
    return 20 + frame;
}

// White with a red band at the left, a blue box that moves one pixel right every frame,
// green bands along the right and bottom edges (what an odd side's padding repeats) and an
// antialiased black diagonal.
QImage Frame(QSize size, int index) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    QPainter p(&image);
    p.fillRect(0, 0, 12, size.height(), Red);
    p.fillRect(BoxLeft(index), 12, 16, 16, Blue);
    // The green bands are drawn after the red band and the box, so the last column and row are
    // green whatever lies under them; the bottom band is drawn over the right one.
    p.fillRect(size.width() - 4, 0, 4, size.height(), Green);
    p.fillRect(0, size.height() - 4, size.width(), 4, Green);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The line starts at row 34, below the box's rows 12 to 27 and right of the red band, and ends
    // 10 and 8 pixels short of the edges, so it crosses none of the points the decoded-frame test
    // samples.
    p.drawLine(QPointF(14, 34), QPointF(size.width() - 10.0, size.height() - 8.0));
    return image;
}

// Frame n of a video as ffmpeg decodes it.
QImage Decoded(const QString& path, int n, const QString& png) {
    RunTool(Tool("ffmpeg"), {"-v", "error", "-y", "-i", path, "-vf",
                             QStringLiteral("select=eq(n\\,%1)").arg(n), "-frames:v", "1", png});
    // Returned as decoded, without conversion; pixelColor reads it whatever its format.
    return QImage(png);
}

void ExpectNear(const QImage& image, QPoint at, const QColor& want, int tolerance) {
    // An ASSERT here returns only from this helper, so the caller goes on to its next point.
    ASSERT_TRUE(image.rect().contains(at)) << at.x() << ',' << at.y();
    const QColor got = image.pixelColor(at);
    EXPECT_NEAR(got.red(), want.red(), tolerance) << "at " << at.x() << ',' << at.y();
    EXPECT_NEAR(got.green(), want.green(), tolerance) << "at " << at.x() << ',' << at.y();
    EXPECT_NEAR(got.blue(), want.blue(), tolerance) << "at " << at.x() << ',' << at.y();
}

QStringList FolderEntries(const QString& folder) {
    // Hidden entries are listed too, so a temporary dot-file left beside the video shows up in
    // every comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// stored differs from size where MP4 pads odd sides to even, 81 × 47 being stored as 82 × 48; a
// tolerance of 0 demands exact colours.
struct VideoCase {
    const char* name;
    VideoFormat format;
    QSize size;
    int fps;
    int frames;
    QSize stored;  // in the file
    int tolerance; // per channel, of a decoded pixel
};

std::ostream& operator<<(std::ostream& out, const VideoCase& c) {
    return out << c.name;
}

class VideoFile : public testing::TestWithParam<VideoCase> {
protected:
    // The whole video is written before each test of the case, into that test's own temporary
    // folder; a fatal failure here keeps the test body from running.
    void SetUp() override {
        if (Tool("ffprobe").isEmpty() || Tool("ffmpeg").isEmpty())
            GTEST_SKIP() << "ffprobe and ffmpeg (Debian package ffmpeg) are not installed";
        const VideoCase& c = GetParam();
        path = dir.filePath(c.format == VideoFormat::Gif ? "video.gif" : "video.mp4");
        VideoWriter writer;
        ASSERT_TRUE(writer.Open(path, {c.format, c.size, c.fps}))
            << writer.ErrorMessage().toStdString();
        for (int i = 0; i < c.frames; ++i) {
            ASSERT_TRUE(writer.WriteFrame(Frame(c.size, i))) << writer.ErrorMessage().toStdString();
            // FramesDone counts accepted frames, one more after each successful WriteFrame.
            EXPECT_EQ(writer.FramesDone(), i + 1);
        }
        ASSERT_TRUE(writer.Finish()) << writer.ErrorMessage().toStdString();
    }

    QTemporaryDir dir;
    QString path;
};

TEST_P(VideoFile, ReadsBackWithItsSizeRateAndLength) {
    const VideoCase& c = GetParam();
    // Nothing but the finished video is left in the folder: no temporary or partial file beside
    // it.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QFileInfo(path).fileName()});
    auto probed = Probe(path);
    EXPECT_EQ(probed["codec_name"], c.format == VideoFormat::Gif ? "gif" : "h264");
    if (c.format == VideoFormat::Mp4) {
        EXPECT_EQ(probed["pix_fmt"], "yuv420p");
    }
    EXPECT_EQ(probed["width"].toInt(), c.stored.width());
    EXPECT_EQ(probed["height"].toInt(), c.stored.height());
    EXPECT_EQ(probed["nb_read_frames"].toInt(), c.frames);
    const QStringList rate = probed["avg_frame_rate"].split(QLatin1Char('/'));
    ASSERT_EQ(rate.size(), 2);
    // Within half a percent of fps, 20 ± 0.1 for a rate of 20.
    EXPECT_NEAR(rate[0].toDouble() / rate[1].toDouble(), c.fps, c.fps * 0.005);
    // A GIF ends at the hundredth nearest to the true end.
    const double length = static_cast<double>(c.frames) / c.fps;
    // For Gif15, 17 frames ideally last 1.1333 s; the nearest hundredth, 1.13, is 0.0033 away,
    // inside 0.005, and the 1e-9 keeps an exact half hundredth from failing on rounding.
    EXPECT_NEAR(probed["duration"].toDouble(), length,
                c.format == VideoFormat::Gif ? 0.005 + 1e-9 : 1e-3);
}

// A GIF counts in hundredths of a second: each frame starts at the hundredth nearest to its
// ideal start, so that no error builds up over a long video.
TEST_P(VideoFile, FramesStartAtTheirTimes) {
    const VideoCase& c = GetParam();
    // One line per decoded frame holding its start time in seconds; csv=p=0 drops the section
    // name, so each line is only the number.
    const QStringList starts =
        RunTool(Tool("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                  "frame=best_effort_timestamp_time", "-of", "csv=p=0", path})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(starts.size(), c.frames);
    for (int i = 0; i < c.frames; ++i) {
        const double ideal = static_cast<double>(i) / c.fps;
        // For Gif30, frame 1 ideally starts at 0.0333 s and is expected at 0.03, frame 2 at 0.0667
        // s and 0.07, so delays alternate between 3 and 4 hundredths instead of drifting.
        const double want =
            c.format == VideoFormat::Gif ? std::round(ideal * 100.0) / 100.0 : ideal;
        EXPECT_NEAR(starts[i].toDouble(), want, 1e-4) << "frame " << i;
    }
}

TEST_P(VideoFile, DecodedFramesShowTheirPictures) {
    const VideoCase& c = GetParam();
    // First, middle and last frames: 0, 15 and 29 for Mp4OddSides.
    for (const int n : {0, c.frames / 2, c.frames - 1}) {
        SCOPED_TRACE(n);
        const QImage got = Decoded(path, n, dir.filePath(QStringLiteral("frame%1.png").arg(n)));
        ASSERT_EQ(got.size(), c.stored);
        ExpectNear(got, {5, 30}, Red, c.tolerance);
        // Centre of the box: 8 columns right of its left edge and 8 rows below its top at 12.
        ExpectNear(got, {BoxLeft(n) + 8, 20}, Blue, c.tolerance);
        // Where the box was at the start, for a frame that no longer shows it there.
        if (n > 0) ExpectNear(got, {BoxLeft(0) + 4, 20}, White, c.tolerance);
        // Row 8 is above the box and, at mid-width, right of the red band and left of the green
        // one, so it is plain white.
        ExpectNear(got, {c.size.width() / 2, 8}, White, c.tolerance);
        // The last drawn column and row, and any padding beyond them.
        for (int x = c.size.width() - 2; x < c.stored.width(); ++x)
            ExpectNear(got, {x, 20}, Green, c.tolerance);
        for (int y = c.size.height() - 2; y < c.stored.height(); ++y)
            ExpectNear(got, {30, y}, Green, c.tolerance);
    }
}

// MP4 cases allow 40 per channel for lossy coding; GIF cases demand the exact colours at the
// sampled points.
INSTANTIATE_TEST_SUITE_P(
    Formats, VideoFile,
    testing::Values(VideoCase{"Mp4OddSides", VideoFormat::Mp4, {81, 47}, 20, 30, {82, 48}, 40},
                    VideoCase{"Mp4EvenSides", VideoFormat::Mp4, {96, 64}, 25, 26, {96, 64}, 40},
                    VideoCase{"Gif20", VideoFormat::Gif, {81, 47}, 20, 30, {81, 47}, 0},
                    VideoCase{"Gif30", VideoFormat::Gif, {96, 64}, 30, 31, {96, 64}, 0},
                    VideoCase{"Gif15", VideoFormat::Gif, {64, 64}, 15, 17, {64, 64}, 0}),
    [](const testing::TestParamInfo<VideoCase>& tested) { return std::string(tested.param.name); });

// What any failed or cancelled video must leave: the folder as it was before.
class VideoSafety : public testing::TestWithParam<VideoFormat> {
protected:
    // The file name follows the parameter, so each format writes its own target in a fresh
    // temporary folder.
    QString Target(const QString& folder) const {
        return QDir(folder).filePath(GetParam() == VideoFormat::Gif ? "video.gif" : "video.mp4");
    }
    VideoSettings Settings() const { return {GetParam(), {48, 36}, 20}; }
    // An older file at the target, which only a finished video may replace.
    void PlaceOldFile() {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldContent);
    }
    // A video at the target with its first frames written.
    void Begin(VideoWriter& writer, int frames) const {
        // An ASSERT here returns only from Begin, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(writer.Open(target, Settings())) << writer.ErrorMessage().toStdString();
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(writer.WriteFrame(Frame(Settings().frameSize, i)));
    }
    // With an older file, the folder holds just that file with its bytes unchanged; without one it
    // must be empty, so any file left behind fails.
    void ExpectFolderAsBefore(bool hadOldFile) {
        if (hadOldFile) {
            EXPECT_EQ(FolderEntries(dir.path()), QStringList{QFileInfo(target).fileName()});
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), OldContent);
        } else {
            EXPECT_EQ(FolderEntries(dir.path()), QStringList());
        }
    }

    // static inline lets the class define the bytes once, shared by every test.
    static inline const QByteArray OldContent = QByteArrayLiteral("an older file");
    QTemporaryDir dir;
    // Initialised after dir because members are initialised in declaration order; placed above
    // dir, it would read the path of a temporary folder not yet created.
    QString target = Target(dir.path());
};

std::string Text(const QString& s) {
    return s.toStdString();
}

// Where the cancel is raised: before Open, before the seventh frame, or after all twelve frames
// but before Finish.
enum class CancelAt { Open, Frame, Finish };

struct CancelCase {
    CancelAt at;
    bool oldFile;
};

TEST_P(VideoSafety, CancelLeavesTheFolderAsItWas) {
    const CancelCase cases[] = {{CancelAt::Open, false},   {CancelAt::Frame, false},
                                {CancelAt::Finish, false}, {CancelAt::Open, true},
                                {CancelAt::Frame, true},   {CancelAt::Finish, true}};
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << static_cast<int>(c.at) << " old " << c.oldFile);
        QFile::remove(target);
        if (c.oldFile) PlaceOldFile();
        // Set from the start only in the Open case, so Open itself already sees the cancel.
        std::atomic<bool> cancel = c.at == CancelAt::Open;
        VideoWriter writer;
        bool ok = writer.Open(target, Settings(), &cancel);
        for (int i = 0; ok && i < 12; ++i) {
            // Raised at i = 6, before the seventh WriteFrame, so that write fails and six frames
            // stay counted.
            if (c.at == CancelAt::Frame && i == 6) cancel = true;
            ok = writer.WriteFrame(Frame(Settings().frameSize, i));
        }
        if (c.at == CancelAt::Finish) cancel = true;
        // Finish is reached only when every earlier call succeeded; in the Finish case the flag is
        // already set.
        if (ok) ok = writer.Finish();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(writer.Cancelled());
        EXPECT_EQ(writer.FramesDone(), c.at == CancelAt::Open    ? 0
                                       : c.at == CancelAt::Frame ? 6
                                                                 : 12);
        // Only the end is compared, because the message begins with the video's path.
        EXPECT_TRUE(
            writer.ErrorMessage().endsWith(QStringLiteral("nelze uložit: ukládání bylo zrušeno.")))
            << Text(writer.ErrorMessage());
        ExpectFolderAsBefore(c.oldFile);
    }
}

// The way a program uses it: a worker writes what the window draws, the window shows the
// progress and cancels.
TEST_P(VideoSafety, WorkerStopsWhenCancelledFromAnotherThread) {
    PlaceOldFile();
    std::atomic<bool> cancel = false;
    VideoWriter writer;
    ASSERT_TRUE(writer.Open(target, Settings(), &cancel));
    bool finished = true;
    // The worker writes until it is stopped; the bound of 100000 only keeps it from running
    // forever, and the pictures repeat every 20 frames.
    std::thread worker([&] {
        for (int i = 0; i < 100000; ++i) {
            if (!writer.WriteFrame(Frame(Settings().frameSize, i % 20))) {
                finished = false;
                return;
            }
        }
        finished = writer.Finish();
    });
    // The cancel is raised only after five frames are written, so it lands in the middle of the
    // video rather than before its first frame.
    while (writer.FramesDone() < 5)
        std::this_thread::yield();
    cancel = true;
    worker.join();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(writer.Cancelled());
    ExpectFolderAsBefore(true);
}

TEST_P(VideoSafety, AWriterDroppedUnfinishedLeavesNothing) {
    PlaceOldFile();
    {
        // Leaving this block destroys the writer after five frames without Finish.
        VideoWriter writer;
        ASSERT_NO_FATAL_FAILURE(Begin(writer, 5));
    }
    ExpectFolderAsBefore(true);
}

TEST_P(VideoSafety, AFinishedVideoReplacesAnOlderFile) {
    PlaceOldFile();
    VideoWriter writer;
    ASSERT_NO_FATAL_FAILURE(Begin(writer, 5));
    ASSERT_TRUE(writer.Finish()) << Text(writer.ErrorMessage());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QFileInfo(target).fileName()});
    QFile video(target);
    ASSERT_TRUE(video.open(QIODevice::ReadOnly));
    // A GIF begins with the signature GIF89a; an MP4's first box is ftyp, whose type follows the
    // 4-byte box length at bytes 4 to 7.
    const QByteArray head = video.read(12);
    if (GetParam() == VideoFormat::Gif) {
        EXPECT_TRUE(head.startsWith("GIF89a"));
    } else {
        EXPECT_EQ(head.mid(4, 4), "ftyp");
    }
}

// A folder this process cannot create files in: one without write permission, or, for the
// superuser who may write anywhere, sysfs, which refuses new files to everyone.
QString UnwritableFolder(const QString& base) {
    QString folder = QDir(base).filePath("read-only");
    QDir(base).mkdir("read-only");
    // Only read and execute stay for the owner; creating a probe file then tells whether that
    // holds for this user, and a probe that succeeds is removed before falling back to /sys.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(QDir(folder).filePath("probe"));
    if (!probe.open(QIODevice::WriteOnly)) return folder;
    probe.remove();
    return QStringLiteral("/sys");
}

struct PlaceCase {
    const char* name;
    QString (*folder)(const QString& base); // where the video goes, below the test's folder
    const char* reason;                     // the end of the message
};

TEST_P(VideoSafety, AnUnusableFolderIsNamedAndLeftAlone) {
    const PlaceCase cases[] = {
        {"missing folder", [](const QString& base) { return QDir(base).filePath("missing"); },
         "složka „%1“ neexistuje."},
        {"folder is a file",
         [](const QString& base) {
             // Creates an empty regular file and returns its path as the folder, so the target
             // lies below a file.
             QFile file(QDir(base).filePath("file"));
             file.open(QIODevice::WriteOnly);
             return file.fileName();
         },
         "„%1“ není složka."},
        {"unwritable folder", UnwritableFolder, "do složky „%1“ nelze zapisovat."},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = c.folder(dir.path());
        // Taken before Open, so the comparison at the end shows that Open created nothing there; a
        // missing folder lists as empty.
        const QStringList before = FolderEntries(folder);
        const QString path = Target(folder);
        VideoWriter writer;
        // After a refused Open, WriteFrame and Finish keep failing instead of writing.
        EXPECT_FALSE(writer.Open(path, Settings()));
        EXPECT_FALSE(writer.Cancelled());
        // The message is the video's path followed by the reason with the folder put into its %1.
        EXPECT_EQ(Text(writer.ErrorMessage()),
                  Text(QStringLiteral("Video „%1“ nelze uložit: ").arg(path) +
                       QString::fromUtf8(c.reason).arg(folder)));
        EXPECT_FALSE(writer.WriteFrame(Frame(Settings().frameSize, 0)));
        EXPECT_FALSE(writer.Finish());
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(FolderEntries(folder), before);
    }
}

TEST_P(VideoSafety, ATargetThatIsAFolderIsRefused) {
    // A folder under the target's own name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(target).fileName()));
    VideoWriter writer;
    EXPECT_FALSE(writer.Open(target, Settings()));
    EXPECT_TRUE(writer.ErrorMessage().endsWith(QStringLiteral(": na jeho místě je složka.")))
        << Text(writer.ErrorMessage());
    // The folder in the target's place is neither removed nor replaced.
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QFileInfo(target).fileName()});
}

// Noise that no encoder can squeeze, so that the file grows fast.
QImage Noise(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    // The seed differs per frame so frames share no noise; the shifts by 13, 17 and 5 step a
    // shift-and-xor generator, and each pixel takes the low 24 bits of the state as its colour
    // with full alpha.
    std::uint32_t x = 2463534242u + static_cast<std::uint32_t>(seed);
    for (int y = 0; y < size.height(); ++y) {
        // Writes each scan line directly as 32-bit QRgb values, which Format_RGB32 stores one per
        // pixel.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < size.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            row[i] = 0xFF000000u | (x & 0xFFFFFFu);
        }
    }
    return image;
}

// Files of this process may grow only to a limit, as on a full disk; over it a write fails.
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ, so that growing past the limit makes the write
    // fail instead of ending the process, then lowers only the soft limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit is lifted before SIGXFSZ gets its old handler back, so
    // the signal stays ignored while the limit holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // Not copyable, so the limit is restored only by the one object that set it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_P(VideoSafety, AFailedWriteKeepsTheOlderFile) {
    PlaceOldFile();
    VideoWriter writer;
    bool ok = false;
    {
        // The limit holds only within this block; forty noise frames of 160 × 120 carry 57 600
        // bytes of colour each, far more than 100 000 bytes for the whole file.
        const FileSizeLimit limit(100000);
        ok = writer.Open(target, {GetParam(), {160, 120}, 20});
        for (int i = 0; ok && i < 40; ++i)
            ok = writer.WriteFrame(Noise({160, 120}, i));
        if (ok) ok = writer.Finish();
    }
    EXPECT_FALSE(ok);
    // A failed write is not a cancel, and its message names the size limit.
    EXPECT_FALSE(writer.Cancelled());
    EXPECT_EQ(
        Text(writer.ErrorMessage()),
        Text(QStringLiteral("Video „%1“ nelze uložit: soubor by byl větší, než systém dovoluje.")
                 .arg(target)));
    ExpectFolderAsBefore(true);
}

TEST_P(VideoSafety, AFrameOfAnotherSizeKeepsTheOlderFile) {
    PlaceOldFile();
    VideoWriter writer;
    ASSERT_NO_FATAL_FAILURE(Begin(writer, 1));
    // Two pixels wider than the 48 × 36 that was opened; frames are counted from 1 in the message,
    // so the second frame is named frame 2.
    EXPECT_FALSE(writer.WriteFrame(Frame({50, 36}, 1)));
    EXPECT_EQ(
        Text(writer.ErrorMessage()),
        Text(QStringLiteral("Video „%1“ nelze uložit: snímek 2 má rozměr 50 × 36 místo 48 × 36.")
                 .arg(target)));
    // After the refused frame Finish fails too, and the older file stays.
    EXPECT_FALSE(writer.Finish());
    ExpectFolderAsBefore(true);
}

TEST_P(VideoSafety, SettingsOutOfRangeAreRefusedBeforeAnyFile) {
    const bool gif = GetParam() == VideoFormat::Gif;
    // The highest rate accepted is 50 frames a second for GIF and 60 for MP4.
    const int maxRate = gif ? 50 : 60;
    const struct {
        VideoSettings settings;
        QString reason; // empty: accepted
    } cases[] = {
        {{GetParam(), {0, 36}, 20}, "rozměr snímku 0 × 36 není mezi 1 a 8192 pixely."},
        {{GetParam(), {48, 9000}, 20}, "rozměr snímku 48 × 9000 není mezi 1 a 8192 pixely."},
        {{GetParam(), {48, 36}, 0},
         QStringLiteral("počet snímků za sekundu 0 není mezi 1 a %1.").arg(maxRate)},
        {{GetParam(), {48, 36}, maxRate + 1},
         QStringLiteral("počet snímků za sekundu %1 není mezi 1 a %2.")
             .arg(maxRate + 1)
             .arg(maxRate)},
        {{GetParam(), {1, 1}, 1}, {}},
        {{GetParam(), {48, 36}, maxRate}, {}},
    };
    for (const auto& c : cases) {
        VideoWriter writer;
        const bool opened = writer.Open(target, c.settings);
        EXPECT_EQ(opened, c.reason.isEmpty()) << Text(writer.ErrorMessage());
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(writer.ErrorMessage().endsWith(c.reason)) << Text(writer.ErrorMessage());
        }
        // Discard drops each opened video, the two accepted ones included, so the folder must be
        // empty after every case.
        writer.Discard();
        ExpectFolderAsBefore(false);
    }
}

TEST_P(VideoSafety, AVideoWithoutFramesIsNotSaved) {
    PlaceOldFile();
    VideoWriter writer;
    ASSERT_NO_FATAL_FAILURE(Begin(writer, 0));
    // Finish refuses a video with no frames, and the older file stays as it was.
    EXPECT_FALSE(writer.Finish());
    EXPECT_TRUE(writer.ErrorMessage().endsWith(QStringLiteral(": video nemá žádný snímek.")));
    ExpectFolderAsBefore(true);
}

INSTANTIATE_TEST_SUITE_P(Formats, VideoSafety, testing::Values(VideoFormat::Mp4, VideoFormat::Gif),
                         [](const testing::TestParamInfo<VideoFormat>& tested) {
                             return tested.param == VideoFormat::Gif ? "Gif" : "Mp4";
                         });

// FFmpeg comes with a hundred libraries of its own: the program maps none of them at start,
// only the module its first video opens.
TEST(VideoModule, TheProgramStartsWithoutFfmpeg) {
    QProcess ldd;
    // ldd lists the shared libraries loaded with the program at start; the macro holds the
    // program's path.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(POHYBOVNIK_EXE)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString linked = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // libQt6Core must appear, which shows that ldd's output was read at all, before checking that
    // no libav or libsw library of FFmpeg is in it.
    ASSERT_TRUE(linked.contains(QStringLiteral("libQt6Core"))) << linked.toStdString();
    EXPECT_FALSE(linked.contains(QStringLiteral("libav"))) << linked.toStdString();
    EXPECT_FALSE(linked.contains(QStringLiteral("libsw"))) << linked.toStdString();

    // Opening the module at its usual path must still succeed, so FFmpeg's libraries are only
    // deferred, not gone.
    const media::VideoModule module = media::OpenVideoModule(media::VideoModulePath());
    EXPECT_NE(module.make, nullptr) << module.failure.toStdString();
}

struct BadModule {
    const char* name;
    QString (*path)(const QDir& scratch);
    const char* failure; // how the reason begins
};

// Lets gtest print the case's name in failure messages.
void PrintTo(const BadModule& bad, std::ostream* out) {
    *out << bad.name;
}

class MissingVideoModule : public testing::TestWithParam<BadModule> {};

// A module that is not there names the package that brings it; one that cannot be opened, or
// is not the program's, is refused with the reason.
TEST_P(MissingVideoModule, IsRefusedWithItsReason) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Each path function gets a fresh scratch folder to place or name its file in.
    const media::VideoModule module = media::OpenVideoModule(GetParam().path(QDir(scratch.path())));
    EXPECT_EQ(module.make, nullptr);
    EXPECT_TRUE(module.failure.startsWith(QString::fromUtf8(GetParam().failure)))
        << module.failure.toStdString();
}

// Only this beginning is compared; the rest of the message holds the loader's own reason.
const char* const CannotLoad = "knihovnu pro video nelze načíst (";
const BadModule BadModules[] = {
    {"Missing", [](const QDir& scratch) { return scratch.filePath(QStringLiteral("none.so")); },
     "k ukládání videa je potřeba balíček pohybovnik-video, který není nainstalován"},
    {"NotALibrary",
     [](const QDir& scratch) {
         const QString path = scratch.filePath(QStringLiteral("text.so"));
         QFile file(path);
         // A text file with a .so name, which the loader cannot open as a library.
         if (!file.open(QIODevice::WriteOnly) || file.write("not a library\n") < 0)
             ADD_FAILURE() << "cannot write " << path.toStdString();
         return path;
     },
     CannotLoad},
    {"WithoutTheFunction",
     [](const QDir&) {
         // Qt's own core library opens as a shared library but is not the video module, so it is
         // refused with the same beginning as a file that is not a library.
         return QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                QStringLiteral("/libQt6Core.so.6");
     },
     CannotLoad},
};

INSTANTIATE_TEST_SUITE_P(VideoModule, MissingVideoModule, testing::ValuesIn(BadModules),
                         [](const testing::TestParamInfo<BadModule>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
