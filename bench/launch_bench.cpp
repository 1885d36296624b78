// The game as a player starts it: the executable beside this binary launched on the game
// scene, timed from launch until its first frame is shown and the process is gone, and its
// peak resident memory over a 600-frame run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "figures.h"

extern char** environ;

namespace {

std::string GameExecutable() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hollowmere").string();
}

struct RunResult {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs the game for `frames` fixed-step frames with its output silenced.
RunResult RunGame(int frames) {
    std::string exe = GameExecutable(), count = std::to_string(frames);
    std::vector<char*> argv{exe.data(), const_cast<char*>("--frames"), count.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    RunResult result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

void BM_TimeToFirstFrame(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        RunResult run = RunGame(1);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds * 1000);
    }
    std::sort(times.begin(), times.end());
    double median = times[times.size() / 2];
    state.counters["medianMs"] = median;
    bench::Figure("Time to first frame (launch to exit after frame 1)",
                  bench::Fixed(median, 0) + " ms (median of " + std::to_string(times.size()) + " launches)");
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory600Frames(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        RunResult run = RunGame(600);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        peak = run.peakKilobytes;
    }
    double megabytes = static_cast<double>(peak) / 1024.0;
    state.counters["peakMB"] = megabytes;
    bench::Figure("Peak RSS, 600-frame run of the game scene", bench::Fixed(megabytes, 1) + " MB");
}
BENCHMARK(BM_PeakMemory600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
