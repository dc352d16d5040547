// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames drawn without a window and the motion exported as a video: sizes, what each
// content shows, the rate and samples that a speed gives, the file read back, and cancelling.

#include "media/video_export.h"

#include "model/equations.h"
#include "model/quantities.h"
#include "view/scene.h"

#include "../pictures/window_scene.h"
#include "video_probe.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <thread>

namespace {

using media::FrameContent;
using media::VideoFormat;

std::shared_ptr<const model::MotionTables> Tables(float timeEnd = 20.0f) {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    eq.TimeEnd = timeEnd;
    auto tab = std::shared_ptr<model::MotionTables>(model::AllocateMotionTables());
    model::ComputeMotion(eq, *tab);
    return tab;
}

const QColor Backdrop(200, 220, 240);

// The window as a plain coloured 400 x 300 picture with the view, graphs and the time in it.
media::WindowBackdrop Window() {
    media::WindowBackdrop w;
    w.picture = QImage(400, 300, QImage::Format_RGB32);
    w.picture.fill(Backdrop);
    w.view = QRect(10, 10, 150, 280);
    w.graph[0] = QRect(200, 10, 190, 100);
    w.graph[1] = QRect(200, 130, 190, 100);
    w.texts.push_back({QRect(200, 250, 80, 30), QFont(), Qt::AlignLeft, media::SampleText::Time});
    w.textBackground = Qt::white;
    return w;
}

// The window's scene with a smaller view.
media::FrameSource Source(float timeEnd = 20.0f) {
    media::FrameSource s;
    s.tables = Tables(timeEnd);
    s.scene = WindowScene(*s.tables);
    s.scene.viewSize = {150, 260};
    s.window = Window();
    return s;
}

int NonWhite(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

struct SizeCase {
    const char* name;
    FrameContent content;
    QSize size;
    qreal ratio;
    qreal drawnRatio; // the window's: the largest that fits
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
    return out << c.name;
}

class FrameSize : public testing::TestWithParam<SizeCase> {};

// Every frame has the size asked for, whatever the content's own aspect, and its pictures
// are drawn in it.
TEST_P(FrameSize, IsTheSizeAskedFor) {
    const SizeCase& c = GetParam();
    media::FrameRenderer renderer(Source(), c.content, c.size, c.ratio);
    const QImage frame = renderer.Render(100);
    EXPECT_EQ(frame.size(), c.size);
    EXPECT_DOUBLE_EQ(frame.devicePixelRatio(), c.drawnRatio);
    EXPECT_GT(NonWhite(frame, frame.rect()), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, FrameSize,
    testing::Values(SizeCase{"view", FrameContent::View, {150, 260}, 1.0, 1.0},
                    SizeCase{"view_twice", FrameContent::View, {300, 520}, 2.0, 2.0},
                    SizeCase{"view_wide", FrameContent::View, {813, 546}, 1.0, 1.0},
                    SizeCase{"graphs_twice", FrameContent::ViewAndGraphs, {1030, 638}, 2.0, 2.0},
                    SizeCase{"window", FrameContent::Window, {400, 300}, 1.0, 1.0},
                    SizeCase{"window_twice", FrameContent::Window, {800, 600}, 2.0, 2.0},
                    SizeCase{"window_wider", FrameContent::Window, {800, 300}, 1.0, 1.0}),
    [](const auto& test) { return std::string(test.param.name); });

// The view and, 8 pixels to its right, the picture of both graphs.
TEST(FrameRenderer, ViewAndGraphsSizeFollowsTheViewAndTheGraphsPicture) {
    const media::FrameSource s = Source();
    const QSize graphs = pictures::NaturalSize(s.scene, pictures::Part::Graphs);
    EXPECT_EQ(graphs, QSize(357, 319));
    EXPECT_EQ(media::NaturalSize(s, FrameContent::View), QSize(150, 260));
    EXPECT_EQ(media::NaturalSize(s, FrameContent::ViewAndGraphs), QSize(150 + 8 + 357, 319));
    EXPECT_EQ(media::NaturalSize(s, FrameContent::Window), QSize(400, 300));
}

// The moving point and the graphs' cross-hairs move from sample to sample; the trajectory
// stays.
TEST(FrameRenderer, FramesOfOtherSamplesDiffer) {
    for (const FrameContent content :
         {FrameContent::View, FrameContent::ViewAndGraphs, FrameContent::Window}) {
        media::FrameRenderer renderer(Source(), content, {495, 300});
        EXPECT_NE(renderer.Render(0), renderer.Render(200)) << static_cast<int>(content);
        EXPECT_EQ(renderer.Render(200), renderer.Render(200)) << static_cast<int>(content);
    }
}

// The window is laid over its backdrop: the backdrop shows where nothing is drawn, the view
// and graphs are drawn in their places on white, and the time's label is written afresh.
TEST(FrameRenderer, WindowFrameLaysTheSampleOverTheBackdrop) {
    media::FrameRenderer renderer(Source(), FrameContent::Window, {800, 300});
    const QImage frame = renderer.Render(100);
    // 400 x 300 centred in 800 x 300: 200 pixels of white on either side.
    EXPECT_EQ(frame.pixelColor(100, 150), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(700, 150), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(200 + 195, 5), Backdrop);
    EXPECT_GT(NonWhite(frame, QRect(200 + 10, 10, 150, 280)), 200);
    for (const QRect graph : {QRect(400, 10, 190, 100), QRect(400, 130, 190, 100)}) {
        EXPECT_EQ(frame.pixelColor(graph.topLeft() + QPoint(1, 1)).value(), 255);
        EXPECT_GT(NonWhite(frame, graph), 100);
    }
    const QRect time(400, 250, 80, 30);
    EXPECT_GT(NonWhite(frame, time), 10) << "t = 5.00 written";
    EXPECT_NE(renderer.Render(100).copy(time), renderer.Render(300).copy(time));
}

// x = e^t is 485 165 184 at t = 20 s: too wide for its place in two decimals, so the frame
// writes its short form there, as the window's label does.
TEST(FrameRenderer, AValueTooWideForItsPlaceIsWrittenInItsShortForm) {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    eq.ExprText[0] = "exp(t)";
    auto tab = std::shared_ptr<model::MotionTables>(model::AllocateMotionTables());
    model::ComputeMotion(eq, *tab);
    ASSERT_EQ(tab->PosTab[0][model::SampleMax], 485165184.0f);
    // A place just wide enough for the short form with three digits.
    const QString text = QStringLiteral("4") + QLocale().decimalPoint() + QStringLiteral("85·10⁸");
    const QRect place(200, 250, QFontMetrics(QFont()).horizontalAdvance(text) + 1, 20);
    media::FrameSource s = Source();
    s.tables = tab;
    s.window.texts = {{place, QFont(), Qt::AlignRight, model::QuantityRow("x")}};
    media::FrameRenderer renderer(s, FrameContent::Window, {400, 300});
    const QImage shown = renderer.Render(model::SampleMax).copy(place);

    QImage expected(place.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setPen(Qt::black);
    painter.drawText(expected.rect(), Qt::AlignRight, text);
    painter.end();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected);
}

struct PaceCase {
    const char* name;
    float timeEnd;
    double speed;
    VideoFormat format;
    int framesPerSecond; // 0: no video
    int sampleStep;
};

std::ostream& operator<<(std::ostream& out, const PaceCase& c) {
    return out << c.name;
}

class Pacing : public testing::TestWithParam<PaceCase> {};

// Real time is one frame a sample at the sample rate; a rate above the format's highest
// leaves samples out evenly.
TEST_P(Pacing, GivesRateAndStep) {
    const PaceCase& c = GetParam();
    QString reason;
    const auto pace = media::PaceFor(*Tables(c.timeEnd), c.speed, c.format, &reason);
    if (c.framesPerSecond == 0) {
        EXPECT_FALSE(pace);
        EXPECT_FALSE(reason.isEmpty());
        return;
    }
    ASSERT_TRUE(pace) << reason.toStdString();
    EXPECT_EQ(pace->framesPerSecond, c.framesPerSecond);
    EXPECT_EQ(pace->sampleStep, c.sampleStep);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, Pacing,
    testing::Values(PaceCase{"real_time", 20.0f, 1.0, VideoFormat::Mp4, 20, 1},
                    PaceCase{"real_time_gif", 20.0f, 1.0, VideoFormat::Gif, 20, 1},
                    PaceCase{"twice", 20.0f, 2.0, VideoFormat::Mp4, 40, 1},
                    PaceCase{"half", 20.0f, 0.5, VideoFormat::Mp4, 10, 1},
                    PaceCase{"three_times", 20.0f, 3.0, VideoFormat::Mp4, 60, 1},
                    PaceCase{"three_times_gif", 20.0f, 3.0, VideoFormat::Gif, 30, 2},
                    PaceCase{"five_times", 20.0f, 5.0, VideoFormat::Mp4, 50, 2},
                    PaceCase{"slowest", 20.0f, 0.05, VideoFormat::Mp4, 1, 1},
                    PaceCase{"too_slow", 20.0f, 0.01, VideoFormat::Mp4, 0, 0},
                    PaceCase{"short_span", 10.0f, 1.0, VideoFormat::Mp4, 40, 1},
                    PaceCase{"long_span", 100.0f, 1.0, VideoFormat::Gif, 4, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SampleNearest, RoundsToTheSampleAndStaysInTheTables) {
    const auto tab = Tables();
    EXPECT_EQ(media::SampleNearest(*tab, 0.0), 0);
    EXPECT_EQ(media::SampleNearest(*tab, 5.0), 100);
    EXPECT_EQ(media::SampleNearest(*tab, 5.024), 100);
    EXPECT_EQ(media::SampleNearest(*tab, 5.026), 101);
    EXPECT_EQ(media::SampleNearest(*tab, -3.0), 0);
    EXPECT_EQ(media::SampleNearest(*tab, 25.0), model::SampleMax);
}

class Export : public testing::Test {
protected:
    void SetUp() override {
        if (Tool("ffprobe").isEmpty())
            GTEST_SKIP() << "ffprobe (Debian package ffmpeg) is not installed";
    }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

struct ExportCase {
    const char* name;
    media::VideoRequest request;
    VideoShape shape;
};

std::ostream& operator<<(std::ostream& out, const ExportCase& c) {
    return out << c.name;
}

class ExportFile : public Export, public testing::WithParamInterface<ExportCase> {};

// The part of the motion asked for, at its rate, read back by a player.
TEST_P(ExportFile, ReadsBackWithFramesRateAndLength) {
    const ExportCase& c = GetParam();
    const QString path = dir.filePath(c.request.format == VideoFormat::Gif ? "a.gif" : "a.mp4");
    media::VideoExport video(Source(), c.request);
    ASSERT_TRUE(video.Run(path)) << video.ErrorMessage().toStdString();
    EXPECT_EQ(video.FramesDone(), c.shape.frames);
    EXPECT_EQ(video.FrameCount(), c.shape.frames);
    ExpectVideo(path, c.shape);
    EXPECT_EQ(Entries(), QStringList{QFileInfo(path).fileName()});
}

media::VideoRequest Request(VideoFormat format, FrameContent content, QSize size, double speed,
                            int16_t first, int16_t last) {
    media::VideoRequest r;
    r.format = format;
    r.content = content;
    r.size = size;
    r.speed = speed;
    r.first = first;
    r.last = last;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ExportFile,
    testing::Values(
        ExportCase{"whole_view_mp4",
                   Request(VideoFormat::Mp4, FrameContent::View, {150, 260}, 1.0, 0, 400),
                   VideoShape{401, 20.0, 20.05, {150, 260}}},
        ExportCase{
            "part_odd_size_mp4",
            Request(VideoFormat::Mp4, FrameContent::ViewAndGraphs, {495, 261}, 1.0, 100, 200),
            VideoShape{101, 20.0, 5.05, {496, 262}}},
        ExportCase{"twice_as_fast_gif",
                   Request(VideoFormat::Gif, FrameContent::Window, {200, 150}, 2.0, 0, 400),
                   VideoShape{401, 40.0, 10.03, {200, 150}}},
        ExportCase{"samples_left_out_gif",
                   Request(VideoFormat::Gif, FrameContent::View, {80, 80}, 5.0, 0, 400),
                   VideoShape{201, 50.0, 4.02, {80, 80}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct DecodedCase {
    const char* name;
    VideoFormat format;
    QSize size; // empty: the natural size
};

std::ostream& operator<<(std::ostream& out, const DecodedCase& c) {
    return out << c.name;
}

class DecodedFrame : public Export, public testing::WithParamInterface<DecodedCase> {};

// The view with both graphs as a player shows a frame of it is the picture of them at that
// size: each label's text whole where the picture has it, none cut by a column too narrow.
TEST_P(DecodedFrame, IsThePictureOfTheViewAndGraphs) {
    const DecodedCase& c = GetParam();
    media::FrameSource source = Source();
    source.scene.viewSize = {293, 509};
    const QSize natural = media::NaturalSize(source, FrameContent::ViewAndGraphs);
    const QSize size = c.size.isEmpty() ? natural : c.size;
    constexpr int16_t Sample = 80;
    const QString path = dir.filePath(c.format == VideoFormat::Gif ? "d.gif" : "d.mp4");
    media::VideoExport video(
        source, Request(c.format, FrameContent::ViewAndGraphs, size, 1.0, Sample, Sample));
    ASSERT_TRUE(video.Run(path)) << video.ErrorMessage().toStdString();
    const QImage frame = FrameOf(path, 0, dir.filePath("d.png"));
    ASSERT_GE(frame.width(), size.width());
    ASSERT_GE(frame.height(), size.height());

    pictures::Scene scene = source.scene;
    scene.tables = source.tables.get();
    scene.sample = Sample;
    pictures::Drawing drawing;
    drawing.logical = pictures::FillingSize(natural, size);
    drawing.pixels = size;
    drawing.draw = [&](QPainter& p) {
        pictures::DrawPart(p, scene, pictures::Part::ViewAndGraphs, drawing.logical);
    };
    const QImage picture = pictures::Render(drawing);

    const InkMatch match = CompareInk(picture, frame);
    EXPECT_GT(match.ink, 1000);
    EXPECT_LE(match.missing, match.ink / 100);
    EXPECT_LE(match.extra, match.ink / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DecodedFrame,
    testing::Values(DecodedCase{"natural_gif", VideoFormat::Gif, {}},
                    DecodedCase{"natural_mp4", VideoFormat::Mp4, {}},
                    DecodedCase{"projector_gif", VideoFormat::Gif, {1920, 1080}},
                    DecodedCase{"projector_mp4", VideoFormat::Mp4, {1920, 1080}}),
    [](const auto& test) { return std::string(test.param.name); });

// A cancel part-way through leaves the folder as it was: no video, no temporary file, the
// older file of that name as it was.
TEST_F(Export, CancelledLeavesTheOlderFileAlone) {
    for (const VideoFormat format : {VideoFormat::Mp4, VideoFormat::Gif}) {
        const QString path = dir.filePath(format == VideoFormat::Gif ? "b.gif" : "b.mp4");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("older");
        }
        media::VideoExport video(Source(),
                                 Request(format, FrameContent::View, {150, 260}, 1.0, 0, 400));
        std::atomic<bool> cancel{false};
        std::thread watcher([&] {
            while (video.FramesDone() < 20)
                std::this_thread::yield();
            cancel = true;
        });
        EXPECT_FALSE(video.Run(path, &cancel));
        watcher.join();
        EXPECT_TRUE(video.Cancelled());
        EXPECT_LT(video.FramesDone(), 401);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "older");
    }
    EXPECT_EQ(Entries(), (QStringList{"b.gif", "b.mp4"}));
}

TEST_F(Export, TooSlowASpeedIsRefusedBeforeAnyFile) {
    media::VideoExport video(
        Source(), Request(VideoFormat::Mp4, FrameContent::View, {150, 260}, 0.01, 0, 400));
    EXPECT_FALSE(video.Valid());
    EXPECT_FALSE(video.Run(dir.filePath("c.mp4")));
    EXPECT_EQ(video.ErrorMessage().toStdString(),
              "Video nelze uložit: rychlost 0.01 dává méně než jeden snímek za sekundu.");
    EXPECT_TRUE(Entries().isEmpty());
}

} // namespace
