// The game launched: the executable beside this binary opened straight on the game scene,
// timed from launch until the scene's first frame is shown and the process is gone, and its
// peak resident memory over a 600-frame run. Each run gets a data directory of its own, kept
// across the launches of one benchmark as a player's is across starts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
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

// Runs the game scene for `frames` fixed-step frames with its output silenced.
RunResult RunGame(int frames) {
    std::string exe = GameExecutable(), count = std::to_string(frames);
    std::vector<char*> argv{exe.data(), const_cast<char*>("--scene"), const_cast<char*>("Game Scene"),
                            const_cast<char*>("--frames"), count.data(), nullptr};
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

// A fresh data directory for the launched game while it lives; the old setting comes back after.
class DataDirScope {
public:
    DataDirScope() {
        if (const char* old = std::getenv(kVariable)) previous_ = old;
        hadPrevious_ = std::getenv(kVariable) != nullptr;
        char pattern[] = "/tmp/hollowmere-bench-XXXXXX";
        if (mkdtemp(pattern)) dir_ = pattern;
        setenv(kVariable, dir_.c_str(), 1);
    }
    ~DataDirScope() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
        if (hadPrevious_) setenv(kVariable, previous_.c_str(), 1);
        else unsetenv(kVariable);
    }

private:
    static constexpr const char* kVariable = "HOLLOWMERE_DATA_DIR";
    std::string dir_, previous_;
    bool hadPrevious_ = false;
};

// The first launch finds an empty data directory; the later ones find what it left.
void BM_TimeToFirstFrame(benchmark::State& state) {
    DataDirScope dataDir;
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
    double first = times.front();
    std::sort(times.begin() + 1, times.end());
    double median = times[1 + (times.size() - 1) / 2];
    state.counters["firstMs"] = first;
    state.counters["laterMedianMs"] = median;
    bench::Figure("Time to first frame (launch to exit after frame 1)",
                  bench::Fixed(median, 0) + " ms (median of " + std::to_string(times.size() - 1) +
                      " later launches; the first launch " + bench::Fixed(first, 0) + " ms)");
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory600Frames(benchmark::State& state) {
    DataDirScope dataDir;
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
