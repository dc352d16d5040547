// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the graph series and drawing both graphs for the default helix, on recording
// surfaces of the graphs' size: the graph share of every recomputation and of every step of
// the time cursor.
#include "graphs/graphs.h"
#include "view/recording_surface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Helix {
    std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    std::unique_ptr<graphs::GraphChoices> gc = std::make_unique<graphs::GraphChoices>();
    view::RecordingSurface picture2{4275.0f, 1995.0f};
    view::RecordingSurface picture3{4275.0f, 1995.0f};

    Helix() {
        model::Equations eq;
        model::SetDefaultEquations(eq);
        model::ComputeMotion(eq, *tab);
        graphs::SetStartChoices(*gc);
    }
};

void BM_BuildGraphData(benchmark::State& state) {
    Helix h;
    for ([[maybe_unused]] auto _ : state) {
        graphs::GraphLabels labels = graphs::BuildGraphData(*h.gc, *h.tab, h.picture2, h.picture3);
        benchmark::DoNotOptimize(labels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildGraphData)->Unit(benchmark::kMicrosecond);

// Every cursor position in turn, as playback draws them.
void BM_DrawGraphs(benchmark::State& state) {
    Helix h;
    graphs::BuildGraphData(*h.gc, *h.tab, h.picture2, h.picture3);
    int16_t cur = 0;
    for ([[maybe_unused]] auto _ : state) {
        h.picture2.ForgetPrimitives();
        h.picture3.ForgetPrimitives();
        graphs::DrawGraphs(*h.gc, *h.tab, cur, h.picture2, h.picture3);
        benchmark::DoNotOptimize(h.picture2.Primitives().data());
        benchmark::DoNotOptimize(h.picture3.Primitives().data());
        cur = static_cast<int16_t>(cur == model::SampleMax ? 0 : cur + 1);
    }
}
BENCHMARK(BM_DrawGraphs)->Unit(benchmark::kMicrosecond);

} // namespace
