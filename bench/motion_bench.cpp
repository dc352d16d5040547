// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The full numeric recompute: 401 samples with their frames and osculating arcs.
#include "model/motion.h"

#include <benchmark/benchmark.h>

namespace {

// Equations with every factor of each coordinate switched on and the same fourteen coefficients,
// three of which grow with the coordinate's index.
model::Equations AllFactorsOn() {
    model::Equations eq;
    for (int16_t j = 0; j < model::CoordCount; ++j) {
        // The factor is 1.0, 1.25 and 1.5 for the three coordinates, so 1.5f becomes 1.5f, 1.875f
        // and 2.25f.
        const double s = 1.0 + 0.25 * j;
        const auto scaled = [s](float c) { return static_cast<float>(c * s); };
        eq.Coef[j] = {scaled(0.01f), -0.2f,          scaled(1.5f), 2.0f,  1.2f,
                      scaled(0.7f),  0.3f,           0.9f,         1.1f,  -0.4f,
                      1.0f,          scaled(-0.05f), 0.02f,        -0.03f};
        eq.bFactorOn[j].fill(model::FlagOn);
    }
    return eq;
}

// The tables are allocated once, before the timed loop, so each iteration measures only
// ComputeMotion; ClobberMemory keeps the writes into the tables from being dropped.
void Recompute(benchmark::State& state, const model::Equations& eq) {
    auto tab = model::AllocateMotionTables();
    for ([[maybe_unused]] auto _ : state) {
        model::ComputeMotion(eq, *tab);
        benchmark::DoNotOptimize(tab->ArcTab.data());
        benchmark::ClobberMemory();
    }
}

void BM_RecomputeHelix(benchmark::State& state) {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    Recompute(state, eq);
}
BENCHMARK(BM_RecomputeHelix)->Unit(benchmark::kMicrosecond);

void BM_RecomputeAllFactorsOn(benchmark::State& state) {
    Recompute(state, AllFactorsOn());
}
BENCHMARK(BM_RecomputeAllFactorsOn)->Unit(benchmark::kMicrosecond);

// Three expressions of some thirty operations between them, as a teacher types them.
void BM_RecomputeFreeForm(benchmark::State& state) {
    model::Equations eq;
    // The defaults fill every other field first; only the three expression texts are set after
    // them.
    model::SetDefaultEquations(eq);
    eq.ExprText = {"2*cos(2t) + 0.1 t^2 exp(-0.1t)", "2 sin(2t) - ln(t + 1)/(t^2 + 1)",
                   "sqrt(t^2 + 1) + t^3/100"};
    Recompute(state, eq);
}
BENCHMARK(BM_RecomputeFreeForm)->Unit(benchmark::kMicrosecond);

} // namespace
