#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

/// A path for a scratch file of this run, which runs side by side don't share.
inline std::string scratchPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("orven-benchmark-" + std::to_string(getpid()) + "-" + name);
}

/// Runs two jobs by turns and reports, as the counter "ratio", the best time of the first over the best of the second,
/// beside the most it may be as "bound". Taking the best of each keeps out what other work on the machine costs.
///
/// The order changes at every turn, so that each job also runs after itself: a small job that always followed a large
/// one would pay for the memory the large one gave back.
template <class Job, class Yardstick>
void measureRatio(benchmark::State& state, double bound, Job job, Yardstick yardstick) {
    const auto secondsOf = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double bestJob = HUGE_VAL, bestYardstick = HUGE_VAL;
    bool jobFirst = true;
    for (auto _ : state) {
        if (jobFirst) bestJob = std::min(bestJob, secondsOf(job));
        bestYardstick = std::min(bestYardstick, secondsOf(yardstick));
        if (!jobFirst) bestJob = std::min(bestJob, secondsOf(job));
        jobFirst = !jobFirst;
    }
    state.counters["ms"] = 1000 * bestJob;
    state.counters["yardstick_ms"] = 1000 * bestYardstick;
    state.counters["ratio"] = bestJob / bestYardstick;
    state.counters["bound"] = bound;
}
