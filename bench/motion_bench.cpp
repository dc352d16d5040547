#include "model/motion.h"
#include <benchmark/benchmark.h>
static void BM_Helix(benchmark::State& state) {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    auto tab = model::AllocateMotionTables();
    for (auto _ : state) model::ComputeMotion(eq, *tab);
}
BENCHMARK(BM_Helix);
