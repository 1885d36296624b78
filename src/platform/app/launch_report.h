// Tells whoever launched the game when its first frame was on screen. A launcher that wants
// to know (the launch benchmark) names a file descriptor in HOLLOWMERE_FIRST_FRAME_FD; once
// the first frame is drawn and swapped, the game waits for the driver to finish it and writes
// one line there, "first-frame NANOSECONDS", read from CLOCK_MONOTONIC, which every process
// on the machine shares, so the launcher subtracts its own moment of spawning. When the run is
// over the game writes a second line, "peak-memory KILOBYTES", its own peak resident memory:
// the launcher cannot learn it from wait4, which credits a child spawned with a shared address
// space (as posix_spawn does) with the launcher's own peak until the child has started its
// program. Without the variable nothing is waited for or written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The descriptor named by HOLLOWMERE_FIRST_FRAME_FD, or -1 for none (unset or not a number).
int FirstFrameReportFd();
// The line written for a frame finished at `nanoseconds`.
std::string FirstFrameLine(std::int64_t nanoseconds);
// The moment in the first line of a report written by FirstFrameLine, or nothing if there is
// none (the report's other lines are passed over).
std::optional<std::int64_t> ParseFirstFrameLine(const std::string& report);
// Waits for the frame just swapped to be finished and writes the line; nothing if no
// descriptor was named. The runner calls it after its first frame.
void ReportFirstFrameShown();

// The line written for a peak of `kilobytes`, and the peak in the first such line of a report
// (the report's other lines are passed over).
std::string PeakMemoryLine(long kilobytes);
std::optional<long> FindPeakMemoryLine(const std::string& report);
// Writes the process's peak resident memory so far (VmHWM) as that line; nothing if no
// descriptor was named or the system does not say. main() calls it when the run is over.
void ReportPeakMemory();

}  // namespace platform
