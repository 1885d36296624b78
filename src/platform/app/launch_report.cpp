// The launch report; see launch_report.h.
#include "platform/app/launch_report.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"

namespace platform {

namespace {

constexpr const char* kVariable = "HOLLOWMERE_FIRST_FRAME_FD";
constexpr const char* kFirstFramePrefix = "first-frame ";
constexpr const char* kPeakPrefix = "peak-memory ";

// Takes plain decimal digits and nothing else, so a sign, a space or a decimal point is refused;
// `out` keeps its old value on failure.
bool ParseNumber(const std::string& text, std::int64_t& out) {
    // With at most 18 digits the largest value is 999999999999999999, which fits in 64 bits, so
    // strtoll below cannot overflow.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

// The number on the report's first line that starts with `prefix` and holds nothing else.
std::optional<std::int64_t> NumberOnLine(const std::string& report, const std::string& prefix) {
    // The newline put in front lets one search find the prefix at the start of any line, the first
    // included, and never in the middle of one.
    std::string text = "\n" + report;
    size_t at = text.find("\n" + prefix);
    if (at == std::string::npos) return std::nullopt;
    size_t start = at + 1 + prefix.size();
    std::int64_t number = 0;
    // For "first-frame 12\n" the number starts at 13 and the next newline is at 15, so "12" is
    // parsed. With no newline left, find gives npos and substr runs to the end of the text.
    if (!ParseNumber(text.substr(start, text.find('\n', start) - start), number)) return std::nullopt;
    return number;
}

void WriteLine(int fd, const std::string& line) {
    size_t written = 0;
    // write may take only part of the line, so the loop goes on from the first byte not yet
    // written.
    while (written < line.size()) {
        ssize_t n = write(fd, line.data() + written, line.size() - written);
        // A signal came before anything was written: try the same bytes again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<size_t>(n);
    }
}

}  // namespace

int FirstFrameReportFd() {
    const char* value = std::getenv(kVariable);
    std::int64_t fd = -1;
    // The limit of 1048576 keeps the cast to int in range.
    if (!value || !ParseNumber(value, fd) || fd > 1 << 20) return -1;
    return static_cast<int>(fd);
}

std::string FirstFrameLine(std::int64_t nanoseconds) { return kFirstFramePrefix + std::to_string(nanoseconds) + "\n"; }

std::optional<std::int64_t> ParseFirstFrameLine(const std::string& report) { return NumberOnLine(report, kFirstFramePrefix); }

void ReportFirstFrameShown() {
    int fd = FirstFrameReportFd();
    if (fd < 0) return;
    // The swap only queues the frame; it is on screen once the driver has drawn all of it.
    if (gl::HasContext()) glFinish();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened before the multiplication: 5 s and 20 ns give 5000000020.
    WriteLine(fd, FirstFrameLine(static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec));
}

std::string PeakMemoryLine(long kilobytes) { return kPeakPrefix + std::to_string(kilobytes) + "\n"; }

std::optional<long> FindPeakMemoryLine(const std::string& report) {
    std::optional<std::int64_t> kilobytes = NumberOnLine(report, kPeakPrefix);
    if (!kilobytes) return std::nullopt;
    return static_cast<long>(*kilobytes);
}

void ReportPeakMemory() {
    int fd = FirstFrameReportFd();
    if (fd < 0) return;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        long kilobytes = 0;
        // The blank in the format matches tabs too, and a result of 1 means the number was read.
        // The first match ends the search.
        if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kilobytes) == 1) return WriteLine(fd, PeakMemoryLine(kilobytes));
    }
}

}  // namespace platform
