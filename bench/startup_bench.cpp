// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From process start to the first complete frame of the window, offscreen: wall time and
// peak resident memory of startup_probe, launched afresh for every run.

#include "probe_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    long peakKiB = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<ProbeRun> run = RunProbe(STARTUP_PROBE);
        if (!run) {
            state.SkipWithError("startup_probe could not be started");
            break;
        }
        if (!run->exitedZero) {
            state.SkipWithError("startup_probe did not reach its first frame");
            break;
        }
        state.SetIterationTime(run->seconds);
        peakKiB = std::max(peakKiB, run->peakKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
