// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of a spatial-view-like drawing on a picture box of Picture1's size: the hot path
// of every redraw and every playback step. Run with QT_SCALE_FACTOR=2 for a dense screen.
// The scene-step cases split the frame as the scene does: a base of about 410 primitives
// announced through BeginBase / EndBase, then about 80 for the current sample.

#include "window/picture_box.h"

#include "painter/painter_surface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr int Samples = 400;
constexpr int ArcPoints = 100;

// A vector with its tip and label.
void Vector(view::Surface& box, float fromX, float fromY, float x, float y, int16_t colour) {
    box.SetFillColour(colour);
    box.Line(fromX, fromY, x, y, colour);
    box.Circle(x, y, 0.4f, colour);
    box.SetCurrentX(x + 2);
    box.SetCurrentY(y + 2);
    box.Print("v");
}

// A helix seen from the side at the given zoom: trajectory, two arcs, axes and vectors.
void DrawFrame(view::Surface& box, double zoom) {
    box.Cls();
    box.SetPenWidth(1);
    box.SetPenStyle(view::PenDashed);
    box.Line(0, 0, static_cast<float>(100 * zoom), 0, 8);
    box.Line(0, 0, 0, static_cast<float>(100 * zoom), 8);
    box.SetPenStyle(view::PenSolid);
    auto at = [zoom](int i, double radius) {
        const double t = i * 0.05;
        return std::pair{static_cast<float>(zoom * radius * std::cos(2 * t)),
                         static_cast<float>(zoom * (0.5 * t + radius * 0.3 * std::sin(2 * t)))};
    };
    auto [x0, y0] = at(0, 20.0);
    box.Line(x0, y0, x0, y0, 0);
    for (int i = 1; i <= Samples; ++i) {
        const auto [x, y] = at(i, 20.0);
        box.LineTo(x, y, 0);
    }
    for (int arc = 0; arc < 2; ++arc) {
        auto [ax, ay] = at(0, 10.0);
        box.Line(ax, ay, ax, ay, 13);
        for (int k = 1; k <= ArcPoints; ++k) {
            const auto [x, y] = at(arc == 0 ? k : -k, 10.0);
            box.LineTo(x, y, 13);
        }
    }
    box.SetFillStyle(view::FillSolid);
    box.SetPenWidth(2);
    for (int v = 0; v < 12; ++v) {
        const auto [x, y] = at(v * 30, 20.0);
        Vector(box, x0, y0, x, y, static_cast<int16_t>(v + 1));
    }
    box.SetFillStyle(view::FillTransparent);
}

std::pair<float, float> Helix(double t, double radius) {
    return {static_cast<float>(radius * std::cos(2 * t)),
            static_cast<float>(0.5 * t + radius * 0.3 * std::sin(2 * t))};
}

// Axes, labels, origin and trajectory: 3 + 3 + 1 + 401 primitives plus the frame.
void DrawSceneBase(PictureBox& box) {
    box.SetPenWidth(1);
    box.SetPenStyle(view::PenDashed);
    box.Line(0, 0, 60, 0, 8);
    box.Line(0, 0, 0, 60, 8);
    box.Line(0, 0, -30, -20, 8);
    box.SetPenStyle(view::PenSolid);
    for (const auto& [x, y, label] : {std::tuple{62.0f, 2.0f, "x"}, std::tuple{2.0f, 62.0f, "y"},
                                      std::tuple{-32.0f, -18.0f, "z"}}) {
        box.SetCurrentX(x);
        box.SetCurrentY(y);
        box.Print(label);
    }
    box.Circle(0, 0, 0.5f, 0);
    auto [x0, y0] = Helix(0, 20.0);
    box.Line(x0, y0, x0, y0, 0);
    for (int i = 1; i <= Samples; ++i) {
        const auto [x, y] = Helix(i * 0.05, 20.0);
        box.LineTo(x, y, 0);
    }
}

// The vectors, osculating arcs and point of one sample: 2 x 21 + 12 x 3 + 1 primitives.
void DrawSceneSample(PictureBox& box, int sample) {
    const double t = sample * 0.05;
    const auto [px, py] = Helix(t, 20.0);
    for (int arc = 0; arc < 2; ++arc) {
        auto [ax, ay] = Helix(t, 10.0);
        box.Line(ax, ay, ax, ay, 13);
        for (int k = 1; k <= 20; ++k) {
            const auto [x, y] = Helix(t + (arc == 0 ? k : -k) * 0.05, 10.0);
            box.LineTo(x, y, 13);
        }
    }
    box.SetFillStyle(view::FillSolid);
    box.SetPenWidth(2);
    for (int v = 0; v < 12; ++v) {
        const auto [x, y] = Helix(t + v * 0.3, 30.0);
        Vector(box, px, py, x, y, static_cast<int16_t>(v + 1));
    }
    box.SetFillColour(12);
    box.Circle(px, py, 1.0f, 0);
    box.SetPenWidth(1);
    box.SetFillStyle(view::FillTransparent);
}

const QSize BoxSize(293, 509);

void SetUpScale(view::Surface& box) {
    box.SetScaleHeight(-160);
    box.SetScaleTop(120);
    box.SetScaleWidth(160.0f * 4395 / 7635);
    box.SetScaleLeft(-box.ScaleWidth() / 2);
}

void SetUpBox(PictureBox& box) {
    box.resize(BoxSize);
    SetUpScale(box);
}

void DrawFrames(benchmark::State& state, double zoom) {
    PictureBox box;
    SetUpBox(box);
    for ([[maybe_unused]] auto _ : state) {
        DrawFrame(box, zoom);
        benchmark::DoNotOptimize(box.BackingImage().constBits());
    }
    state.counters["device_pixel_ratio"] = box.devicePixelRatioF();
}

enum class Base { Plain, Kept, Changing };

// Cursor steps over the scene; the base is drawn plainly, announced under one key, or
// announced under a new key every step as during a drag that turns the view.
void DrawSceneSteps(benchmark::State& state, Base base) {
    PictureBox box;
    SetUpBox(box);
    std::uint64_t key = 1;
    int sample = 0;
    for ([[maybe_unused]] auto _ : state) {
        box.Cls();
        if (base != Base::Plain) box.BeginBase(base == Base::Changing ? ++key : key);
        DrawSceneBase(box);
        if (base != Base::Plain) box.EndBase();
        DrawSceneSample(box, sample);
        sample = (sample + 1) % (Samples + 1);
        benchmark::DoNotOptimize(box.BackingImage().constBits());
    }
    state.counters["device_pixel_ratio"] = box.devicePixelRatioF();
}

void BM_SceneFrame(benchmark::State& state) {
    DrawFrames(state, 1.0);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// The same frame on a painter surface over a plain image of the box's size at the screen's
// ratio, as a picture or a video frame is drawn without a widget.
void BM_SceneFrameOnImage(benchmark::State& state) {
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(BoxSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PainterSurface surface(painter, BoxSize);
    SetUpScale(surface);
    for ([[maybe_unused]] auto _ : state) {
        DrawFrame(surface, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["device_pixel_ratio"] = ratio;
}
BENCHMARK(BM_SceneFrameOnImage)->Unit(benchmark::kMillisecond);

// Zoomed far in: most lines run far outside the box and must be clipped, not rasterised.
void BM_SceneFrameZoomedIn(benchmark::State& state) {
    DrawFrames(state, 1e6);
}
BENCHMARK(BM_SceneFrameZoomedIn)->Unit(benchmark::kMillisecond);

void BM_SceneStepPlain(benchmark::State& state) {
    DrawSceneSteps(state, Base::Plain);
}
BENCHMARK(BM_SceneStepPlain)->Unit(benchmark::kMillisecond);

void BM_SceneStepKeptBase(benchmark::State& state) {
    DrawSceneSteps(state, Base::Kept);
}
BENCHMARK(BM_SceneStepKeptBase)->Unit(benchmark::kMillisecond);

void BM_SceneStepNewBase(benchmark::State& state) {
    DrawSceneSteps(state, Base::Changing);
}
BENCHMARK(BM_SceneStepNewBase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
