// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a probe program in a fresh process, for the benchmarks that measure a whole start of
// the window: its wall time, its output and its peak resident memory.

#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

extern char** environ;

struct ProbeRun {
    bool exitedZero = false;
    std::string out;      // what it wrote to its standard output
    double seconds = 0.0; // from launch to exit
    long peakKiB = 0;
};

// Nothing when the program could not be started.
inline std::optional<ProbeRun> RunProbe(const char* path) {
    std::string program = path;
    char* const args[] = {program.data(), nullptr};
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    ProbeRun run;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    run.exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = elapsed.count();
    run.peakKiB = usage.ru_maxrss;
    return run;
}
