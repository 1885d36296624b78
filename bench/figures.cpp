// The figure lines; see figures.h.
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace bench {

namespace {

// The list lives inside the function, so it is built on first use, whichever benchmark reports
// first. Its order is the order of printing.
std::vector<std::pair<std::string, std::string>>& Lines() {
    static std::vector<std::pair<std::string, std::string>> lines;
    return lines;
}

}  // namespace

// A linear search by name. A repeated name overwrites the value in place and keeps its first
// position, which matters because the benchmark library may call one benchmark function several
// times while it settles on an iteration count.
void Figure(const std::string& name, const std::string& value) {
    for (auto& line : Lines())
        if (line.first == name) {
            line.second = value;
            return;
        }
    Lines().emplace_back(name, value);
}

namespace {

// The older build's benchmark binary, or "" when there is none to run.
std::string BaselineBench() {
    const char* game = std::getenv("HOLLOWMERE_BENCH_BASELINE");
    if (!game || !*game) return "";
    std::error_code ignored;
    std::filesystem::path bench = std::filesystem::path(game).parent_path() / "hollowmere_bench";
    if (!std::filesystem::exists(bench, ignored)) return "";
    // Without this check, a baseline variable naming the game beside this very binary would make
    // the run compare itself with itself.
    if (std::filesystem::equivalent(bench, "/proc/self/exe", ignored)) return "";
    return bench.string();
}

// The figure lines of the older build's run, by name. Its output is read from a pipe; the
// path and filter are quoted for the shell, so neither can run anything of its own.
std::vector<std::pair<std::string, std::string>> BaselineFigures(const std::string& filter) {
    std::vector<std::pair<std::string, std::string>> figures;
    std::string bench = BaselineBench();
    if (bench.empty()) return figures;
    auto quoted = [](const std::string& text) {
        std::string out = "'";
        // A single quote can't be escaped inside single quotes, so the string is closed, an
        // escaped quote added and the string reopened: a'b becomes 'a'\''b'.
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    // The leading minus negates the filter: everything runs except names matching either word.
    std::string only = filter.empty() ? "-TimeToFirstFrame|PeakMemory" : filter;
    // The variable is emptied for the child, so its own BaselineBench returns "" and it doesn't
    // start a baseline in turn.
    std::string command = "HOLLOWMERE_BENCH_BASELINE= " + quoted(bench) + " " + quoted("--benchmark_filter=" + only) +
                          " 2>/dev/null";
    std::printf("\nRunning the baseline's benchmarks (%s)...\n", bench.c_str());
    std::fflush(stdout);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return figures;
    char buffer[1024];
    bool inFigures = false;
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line == "Figures") inFigures = true;
        size_t colon = line.find(": ");
        // The result table comes before the "Figures" heading and is skipped, as is any line
        // without the two-space indent or a ": ".
        if (!inFigures || line.rfind("  ", 0) != 0 || colon == std::string::npos) continue;
        size_t value = line.find_first_not_of(' ', colon + 1);
        // For "  A:   5 MB" the colon is at 3, so the name is the one character from 2, "A", and
        // the value starts at 7, past the padding. The first ": " ends the name, so a figure's
        // name must not contain one.
        figures.emplace_back(line.substr(2, colon - 2), value == std::string::npos ? "" : line.substr(value));
    }
    pclose(pipe);
    return figures;
}

}  // namespace

void PrintFigures(const std::string& filter) {
    if (Lines().empty()) return;
    // Lines already mentioning "baseline" are left alone, since the launch benchmarks measure and
    // add the older value themselves.
    for (const auto& [name, value] : BaselineFigures(filter))
        for (auto& line : Lines())
            if (line.first == name && line.second.find("baseline") == std::string::npos)
                line.second += "; baseline " + value;
    size_t width = 0;
    for (const auto& line : Lines()) width = std::max(width, line.first.size());
    std::printf("\nFigures\n");
    for (const auto& line : Lines())
        std::printf("  %-*s  %s\n", static_cast<int>(width + 1), (line.first + ":").c_str(), line.second.c_str());
    std::fflush(stdout);
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace bench
