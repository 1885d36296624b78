// The game launched: the executable beside this binary opened straight on the game scene,
// timed from launch until the scene's first frame is shown and the process is gone, and its
// peak resident memory over a 600-frame run. Each run gets a data directory of its own, kept
// across the launches of one benchmark as a player's is across starts.
//
// With HOLLOWMERE_BENCH_BASELINE naming another build's executable (an older commit, say),
// that one is launched too, turn about with this one, and each figure line gives both: a
// before and after measured side by side under the same load.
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

// The executable to compare with, or "" for none.
std::string BaselineExecutable() {
    const char* path = std::getenv("HOLLOWMERE_BENCH_BASELINE");
    return path && *path ? path : "";
}

struct RunResult {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time of all its threads: what load does not inflate
    long peakKilobytes = 0;
};

// Runs the game scene for `frames` fixed-step frames with its output silenced.
RunResult RunGame(const std::string& executable, int frames, const std::string& dataDir) {
    setenv("HOLLOWMERE_DATA_DIR", dataDir.c_str(), 1);
    std::string exe = executable, count = std::to_string(frames);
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
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    const std::string& dir() const { return dir_; }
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

// Launch times of one executable: the first with an empty data directory, then the rest.
struct LaunchTimes {
    std::vector<double> ms, cpuMs;
    double first() const { return ms.front(); }
    double laterMedian() const { return Median(std::vector<double>(ms.begin() + 1, ms.end())); }
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::string Text() const {
        double cpu = Median(std::vector<double>(cpuMs.begin() + 1, cpuMs.end()));
        return bench::Fixed(laterMedian(), 0) + " ms, processor " + bench::Fixed(cpu, 0) + " ms (median of " +
               std::to_string(ms.size() - 1) + " later launches; the first " + bench::Fixed(first(), 0) + " ms)";
    }
};

// The first launch finds an empty data directory; the later ones find what it left.
void BM_TimeToFirstFrame(benchmark::State& state) {
    std::string baseline = BaselineExecutable();
    DataDirScope dataDir, baselineDir;  // each executable keeps its own across its launches
    LaunchTimes times, before;
    for (auto _ : state) {
        RunResult run = RunGame(GameExecutable(), 1, dataDir.dir());
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
        times.ms.push_back(run.seconds * 1000);
        times.cpuMs.push_back(run.cpuSeconds * 1000);
        if (baseline.empty()) continue;
        state.PauseTiming();
        RunResult old = RunGame(baseline, 1, baselineDir.dir());
        if (old.ok) {
            before.ms.push_back(old.seconds * 1000);
            before.cpuMs.push_back(old.cpuSeconds * 1000);
        }
        state.ResumeTiming();
    }
    state.counters["firstMs"] = times.first();
    state.counters["laterMedianMs"] = times.laterMedian();
    std::string line = times.Text();
    if (before.ms.size() >= 2) line += "; baseline " + before.Text();
    bench::Figure("Time to first frame (launch to exit after frame 1)", line);
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemory600Frames(benchmark::State& state) {
    std::string baseline = BaselineExecutable();
    DataDirScope dataDir, baselineDir;
    long peak = 0, before = 0;
    for (auto _ : state) {
        RunResult run = RunGame(GameExecutable(), 600, dataDir.dir());
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        peak = run.peakKilobytes;
        if (baseline.empty()) continue;
        state.PauseTiming();
        RunResult old = RunGame(baseline, 600, baselineDir.dir());
        if (old.ok) before = old.peakKilobytes;
        state.ResumeTiming();
    }
    double megabytes = static_cast<double>(peak) / 1024.0;
    state.counters["peakMB"] = megabytes;
    std::string line = bench::Fixed(megabytes, 1) + " MB";
    if (before > 0) line += "; baseline " + bench::Fixed(static_cast<double>(before) / 1024.0, 1) + " MB";
    bench::Figure("Peak RSS, 600-frame run of the game scene", line);
}
BENCHMARK(BM_PeakMemory600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
