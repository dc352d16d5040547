// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exporting the whole motion as a video: 401 frames of the spatial view at 813 × 546 with
// every display option on, drawn on a picture box as playback draws them and encoded to MP4
// and to GIF; and the drawing alone, the part of that time which is not the encoder's.
// Run under `taskset -c 0,1` for a two-core machine.

#include "spatial_view.h"

#include "media/video_writer.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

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

} // namespace
