// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exporting the whole motion as a video: 401 frames of the spatial view at 813 × 546 with
// every display option on, encoded to MP4 and to GIF. Drawn on a picture box as playback
// draws them, and as the export draws them: each frame afresh through the painter surface,
// without a window. And the drawing alone, the part of that time which is not the encoder's.
// Run under `taskset -c 0,1` for a two-core machine.

#include "spatial_view.h"

#include "media/video_export.h"
#include "media/video_writer.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The spatial view at the export's size, drawn at every sample in order as a cursor run
// shows them; each finished frame goes to use.
struct ExportFixture : SpatialView {
    ExportFixture()
        : SpatialView({813, 546}) {}
    void DrawAll(const std::function<void(const QImage&)>& use) {
        for (int16_t sample = 0; sample <= model::SampleMax; ++sample) {
            DrawSample(sample);
            use(box.BackingImage());
        }
    }
};

void BM_DrawFramesOnly(benchmark::State& state) {
    ExportFixture f;
    for ([[maybe_unused]] auto _ : state)
        f.DrawAll([](const QImage& frame) { benchmark::DoNotOptimize(frame.constBits()); });
    state.counters["frames"] = model::SampleCount;
}
BENCHMARK(BM_DrawFramesOnly)->Unit(benchmark::kMillisecond);

void Export(benchmark::State& state, media::VideoFormat format, const char* name) {
    ExportFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    f.DrawAll([](const QImage&) {});
    const media::VideoSettings settings{format, f.box.BackingImage().size(), 20};
    for ([[maybe_unused]] auto _ : state) {
        media::VideoWriter writer;
        bool ok = writer.Open(path, settings);
        f.DrawAll([&](const QImage& frame) { ok = ok && writer.WriteFrame(frame); });
        if (!ok || !writer.Finish()) {
            state.SkipWithError(writer.ErrorMessage().toStdString().c_str());
            break;
        }
    }
    state.counters["frames"] = model::SampleCount;
    state.counters["width"] = settings.frameSize.width();
    state.counters["height"] = settings.frameSize.height();
    state.counters["MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}

void BM_ExportMp4(benchmark::State& state) {
    Export(state, media::VideoFormat::Mp4, "export.mp4");
}
BENCHMARK(BM_ExportMp4)->Unit(benchmark::kMillisecond);

void BM_ExportGif(benchmark::State& state) {
    Export(state, media::VideoFormat::Gif, "export.gif");
}
BENCHMARK(BM_ExportGif)->Unit(benchmark::kMillisecond);

// What the export copies from the window, with every display option on.
media::FrameSource ExportSource() {
    SpatialView window({293, 509});
    media::FrameSource source;
    source.tables = std::move(window.tables);
    source.scene.view = window.view;
    source.scene.flags = window.flags;
    source.scene.marks = window.marks;
    source.scene.viewPen.fillStyle = view::FillSolid;
    graphs::SetStartChoices(source.scene.graphs);
    source.scene.font = window.box.font();
    source.scene.viewSize = {293, 509};
    return source;
}

media::VideoRequest ViewRequest(media::VideoFormat format) {
    media::VideoRequest r;
    r.format = format;
    r.size = {813, 546};
    return r;
}

void BM_RenderFramesOnly(benchmark::State& state) {
    media::FrameRenderer renderer(ExportSource(), media::FrameContent::View, {813, 546});
    for ([[maybe_unused]] auto _ : state)
        for (int16_t sample = 0; sample <= model::SampleMax; ++sample)
            benchmark::DoNotOptimize(renderer.Render(sample).constBits());
    state.counters["frames"] = model::SampleCount;
}
BENCHMARK(BM_RenderFramesOnly)->Unit(benchmark::kMillisecond);

void ExportVideo(benchmark::State& state, media::VideoFormat format, const char* name) {
    const media::FrameSource source = ExportSource();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    for ([[maybe_unused]] auto _ : state) {
        media::VideoExport video(source, ViewRequest(format));
        if (!video.Run(path)) {
            state.SkipWithError(video.ErrorMessage().toStdString().c_str());
            break;
        }
    }
    state.counters["frames"] = model::SampleCount;
    state.counters["MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}

void BM_VideoExportMp4(benchmark::State& state) {
    ExportVideo(state, media::VideoFormat::Mp4, "export.mp4");
}
BENCHMARK(BM_VideoExportMp4)->Unit(benchmark::kMillisecond);

void BM_VideoExportGif(benchmark::State& state) {
    ExportVideo(state, media::VideoFormat::Gif, "export.gif");
}
BENCHMARK(BM_VideoExportGif)->Unit(benchmark::kMillisecond);

} // namespace
