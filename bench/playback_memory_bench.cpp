// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak resident memory of a fresh process that starts the window and plays the whole motion
// once with every display option on, and the time of that playback with no waits between
// steps: playback_memory_probe, launched afresh for every run.

#include "probe_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

void BM_PlaybackPeakMemory(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    long peakKiB = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<ProbeRun> run = RunProbe(PLAYBACK_MEMORY_PROBE);
        if (!run || !run->exitedZero || run->out.empty()) {
            state.SkipWithError("playback_memory_probe failed or did not show every sample once");
            break;
        }
        state.SetIterationTime(std::strtod(run->out.c_str(), nullptr));
        peakKiB = std::max(peakKiB, run->peakKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

BENCHMARK(BM_PlaybackPeakMemory)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

} // namespace

BENCHMARK_MAIN();
