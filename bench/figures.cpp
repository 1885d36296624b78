// The figure lines; see figures.h.
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace bench {

namespace {

std::vector<std::pair<std::string, std::string>>& Lines() {
    static std::vector<std::pair<std::string, std::string>> lines;
    return lines;
}

}  // namespace

void Figure(const std::string& name, const std::string& value) {
    for (auto& line : Lines())
        if (line.first == name) {
            line.second = value;
            return;
        }
    Lines().emplace_back(name, value);
}

void PrintFigures() {
    if (Lines().empty()) return;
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
