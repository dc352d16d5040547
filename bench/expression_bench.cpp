// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Free-form equations: reading a text into its node pool, and the full recompute with all
// three coordinates given as expressions.
#include "model/expression.h"
#include "model/motion.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// 205 characters with every kind of token: numbers with both separators, implicit
// products, powers, nested calls and parentheses.
const std::string Long200 =
    "3*sin(2t + 0.01t^2)*exp(-0.05t) + (t - 10)^2/40 - 2*cos(pi*t/5)/(1.5 + sin(t)) + "
    "sqrt(1 + (0.3t)^2)*atan(0.2t - 1) - ln(2 + cos(t))*0.5 + 0.001*t^3 - tanh(t - 10)*2,5 + "
    "abs(sin(0.5t))^3 - log(1 + e^(-t))/4";

// About 30 operations each.
const char* const Coordinates[] = {
    "(2 + 0.5*sin(3t))*cos(2t + 0.01t^2)*exp(-0.02t) + 0.1t^2 - sqrt(1 + t^2)/3 + "
    "atan(t - 10)*log(2 + t) - 0.4",
    "(2 + 0.5*cos(3t))*sin(2t + 0.01t^2)*exp(-0.02t) - 0.2t + abs(t - 5.5)/(1 + t^2) + "
    "tanh(0.3t - 2)*cosh(0.1t)",
    "0.5t + sin(t)^2*cos(t/3) - 2/(1 + (t - 10)^2) + ln(1 + t^2)*0.25 + sinh(0.05t)*e^(-0.1t) + "
    "t^3/1000 - 1",
};

void BM_ParseExpression200(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        model::Expression e(Long200);
        benchmark::DoNotOptimize(e.Nodes().data());
    }
    state.counters["characters"] = static_cast<double>(Long200.size());
}
BENCHMARK(BM_ParseExpression200);

// One coordinate's value and both derivatives at all 401 sample times.
void BM_EvaluateAtEverySample(benchmark::State& state) {
    model::Expression e(Coordinates[0]);
    std::vector<double> times(model::SampleCount);
    for (int i = 0; i < model::SampleCount; ++i)
        times[i] = i * 0.05;
    std::vector<model::Jet> out(model::SampleCount);
    for ([[maybe_unused]] auto _ : state) {
        e.EvaluateMany(times, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_EvaluateAtEverySample)->Unit(benchmark::kMicrosecond);

void BM_RecomputeThreeExpressions(benchmark::State& state) {
    model::Equations eq;
    for (int j = 0; j < model::CoordCount; ++j)
        eq.ExprText[j] = Coordinates[j];
    auto tab = model::AllocateMotionTables();
    for ([[maybe_unused]] auto _ : state) {
        model::ComputeMotion(eq, *tab);
        benchmark::DoNotOptimize(tab->ArcTab.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecomputeThreeExpressions)->Unit(benchmark::kMicrosecond);

} // namespace
