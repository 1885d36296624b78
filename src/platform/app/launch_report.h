// Tells whoever launched the game when its first frame was on screen. A launcher that wants
// to know (the launch benchmark) names a file descriptor in HOLLOWMERE_FIRST_FRAME_FD; once
// the first frame is drawn and swapped, the game waits for the driver to finish it and writes
// one line there, "first-frame NANOSECONDS", read from CLOCK_MONOTONIC, which every process
// on the machine shares, so the launcher subtracts its own moment of spawning. Without the
// variable nothing is waited for or written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The descriptor named by HOLLOWMERE_FIRST_FRAME_FD, or -1 for none (unset or not a number).
int FirstFrameReportFd();
// The line written for a frame finished at `nanoseconds`.
std::string FirstFrameLine(std::int64_t nanoseconds);
// The moment in a line written by FirstFrameLine, or nothing if it is not one.
std::optional<std::int64_t> ParseFirstFrameLine(const std::string& line);
// Waits for the frame just swapped to be finished and writes the line; nothing if no
// descriptor was named. The runner calls it after its first frame.
void ReportFirstFrameShown();

}  // namespace platform
