// Crash tests: a writer runs in a forked child and is killed with SIGKILL part-way through,
// so the parent can check what the writes left behind.
#pragma once

#include <functional>

namespace hollowmere::testing {

// Forks; the child runs `writer(readyFd)`, which writes one byte to readyFd once it is under
// way and then writes until killed. The parent waits for that byte, lets the child run for
// `runMicroseconds` more, kills it and reaps it. Failures are reported as test failures.
void RunWriterAndKillIt(const std::function<void(int readyFd)>& writer, unsigned runMicroseconds);

}  // namespace hollowmere::testing
