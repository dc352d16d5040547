// Peak resident memory of a fresh process that starts the window and plays the whole motion
// once with every display option on, and the time of that playback with no waits between
// steps: playback_memory_probe, launched afresh for every run.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProbeRun {
    bool ok = false;
    double playbackSeconds = 0.0;
    long peakKiB = 0;
};

ProbeRun RunProbe() {
    char probe[] = PLAYBACK_MEMORY_PROBE;
    char* const args[] = {probe, nullptr};
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ProbeRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty();
    if (run.ok) run.playbackSeconds = std::strtod(text.c_str(), nullptr);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

void BM_PlaybackPeakMemory(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    long peakKiB = 0;
    for ([[maybe_unused]] auto _ : state) {
        const ProbeRun run = RunProbe();
        if (!run.ok) {
            state.SkipWithError("playback_memory_probe failed or did not show every sample once");
            break;
        }
        state.SetIterationTime(run.playbackSeconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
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
