// The game launched: the executable beside this binary opened straight on the game scene,
// timed from its spawn until its first frame is on screen (the game says when, see
// platform/app/launch_report.h) and, beside that, until the process is gone; and its peak
// resident memory over a 600-frame run (as the game says it; a build too old to say is
// measured by wait4, which reads at least this benchmark's own peak). Each run gets a data directory of its own, kept
// across the launches of one benchmark as a player's is across starts.
//
// With HOLLOWMERE_BENCH_BASELINE naming another build's executable (an older commit, say),
// that one is launched too, turn about with this one, and each figure line gives both: a
// before and after measured side by side under the same load. A build too old to say when
// its first frame was shown gives the launch-to-exit figure only.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "figures.h"
#include "platform/app/launch_report.h"

extern char** environ;

namespace {

constexpr int kReportFd = 3;  // the launched game's end of the report pipe

std::string GameExecutable() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hollowmere").string();
}

// The executable to compare with, or "" for none.
std::string BaselineExecutable() {
    const char* path = std::getenv("HOLLOWMERE_BENCH_BASELINE");
    return path && *path ? path : "";
}

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct RunResult {
    bool ok = false;
    double seconds = 0;                      // spawn to exit
    std::optional<double> firstFrameSeconds;  // spawn to the first frame shown, if the game said
    double cpuSeconds = 0;  // user and system time of all its threads: what load does not inflate
    long peakKilobytes = 0;
};

// Everything the game wrote on the report pipe until it closed.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[256];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// Runs the game scene for `frames` fixed-step frames with its output silenced.
RunResult RunGame(const std::string& executable, int frames, const std::string& dataDir) {
    RunResult result;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return result;
    setenv("HOLLOWMERE_DATA_DIR", dataDir.c_str(), 1);
    setenv("HOLLOWMERE_FIRST_FRAME_FD", std::to_string(kReportFd).c_str(), 1);
    std::string exe = executable, count = std::to_string(frames);
    std::vector<char*> argv{exe.data(), const_cast<char*>("--scene"), const_cast<char*>("Game Scene"),
                            const_cast<char*>("--frames"), count.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], kReportFd);  // a dup keeps no close-on-exec
    std::int64_t start = MonotonicNanoseconds();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("HOLLOWMERE_FIRST_FRAME_FD");
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        return result;
    }
    std::string said = ReadAll(report[0]);  // until the game has exited and its end is closed
    close(report[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds = static_cast<double>(MonotonicNanoseconds() - start) / 1e9;
    if (std::optional<std::int64_t> shown = platform::ParseFirstFrameLine(said))
        result.firstFrameSeconds = static_cast<double>(*shown - start) / 1e9;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // wait4's figure is no smaller than this process's own peak (the spawned child shares our
    // address space until it starts the game), so a game that says its own peak is believed.
    std::optional<long> peak = platform::FindPeakMemoryLine(said);
    result.peakKilobytes = peak ? *peak : usage.ru_maxrss;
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Launch times of one executable in milliseconds: the first with an empty data directory,
// then the rest.
struct LaunchTimes {
    std::vector<double> shownMs, exitMs, cpuMs;
    bool allShown = true;  // every launch said when its first frame was shown

    void Add(const RunResult& run) {
        exitMs.push_back(run.seconds * 1000);
        cpuMs.push_back(run.cpuSeconds * 1000);
        if (run.firstFrameSeconds) shownMs.push_back(*run.firstFrameSeconds * 1000);
        else allShown = false;
    }
    size_t count() const { return exitMs.size(); }
    static double LaterMedian(const std::vector<double>& v) { return Median(std::vector<double>(v.begin() + 1, v.end())); }
    std::string Text() const {
        std::string text;
        if (allShown)
            text = "first frame shown " + bench::Fixed(LaterMedian(shownMs), 0) + " ms (the first launch " +
                   bench::Fixed(shownMs.front(), 0) + " ms), ";
        return text + "to exit " + bench::Fixed(LaterMedian(exitMs), 0) + " ms (the first " +
               bench::Fixed(exitMs.front(), 0) + " ms), processor " + bench::Fixed(LaterMedian(cpuMs), 0) +
               " ms; medians of " + std::to_string(count() - 1) + " later launches";
    }
};

// The first launch finds an empty data directory; the later ones find what it left. The
// manual time is spawn to first frame shown, or to exit for a build that does not say.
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
        state.SetIterationTime(run.firstFrameSeconds.value_or(run.seconds));
        times.Add(run);
        if (baseline.empty()) continue;
        state.PauseTiming();
        RunResult old = RunGame(baseline, 1, baselineDir.dir());
        if (old.ok) before.Add(old);
        state.ResumeTiming();
    }
    if (times.allShown) {
        state.counters["firstMs"] = times.shownMs.front();
        state.counters["laterMedianMs"] = LaunchTimes::LaterMedian(times.shownMs);
    }
    state.counters["laterMedianExitMs"] = LaunchTimes::LaterMedian(times.exitMs);
    std::string line = times.Text();
    if (before.count() >= 2) line += "; baseline " + before.Text();
    bench::Figure("Time to first frame of the game scene (launch until shown; and until exit after frame 1)", line);
}
BENCHMARK(BM_TimeToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak resident memory of a 600-frame run: the first start in an empty data directory (which
// compiles the shaders and keeps them) and a later start (which loads them), each for this
// build and, if named, the baseline.
struct PeakRuns {
    long firstKilobytes = 0, laterKilobytes = 0;

    bool Run(const std::string& executable, const std::string& dataDir) {
        RunResult first = RunGame(executable, 600, dataDir);
        RunResult later = first.ok ? RunGame(executable, 600, dataDir) : RunResult{};
        firstKilobytes = first.peakKilobytes;
        laterKilobytes = later.peakKilobytes;
        return first.ok && later.ok;
    }
    std::string Text() const {
        return bench::Fixed(static_cast<double>(laterKilobytes) / 1024.0, 1) + " MB (first start " +
               bench::Fixed(static_cast<double>(firstKilobytes) / 1024.0, 1) + " MB)";
    }
};

void BM_PeakMemory600Frames(benchmark::State& state) {
    std::string baseline = BaselineExecutable();
    PeakRuns runs, before;
    bool haveBefore = false;
    for (auto _ : state) {
        DataDirScope dataDir, baselineDir;
        if (!runs.Run(GameExecutable(), dataDir.dir())) {
            state.SkipWithError("the game did not run");
            return;
        }
        if (baseline.empty()) continue;
        state.PauseTiming();
        haveBefore = before.Run(baseline, baselineDir.dir());
        state.ResumeTiming();
    }
    state.counters["peakMB"] = static_cast<double>(runs.laterKilobytes) / 1024.0;
    state.counters["firstStartPeakMB"] = static_cast<double>(runs.firstKilobytes) / 1024.0;
    std::string line = runs.Text();
    if (haveBefore) line += "; baseline " + before.Text();
    bench::Figure("Peak RSS, 600-frame run of the game scene (a later start; the first start in brackets)", line);
}
BENCHMARK(BM_PeakMemory600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
