// Forked writers killed mid-stream; see killed_writer.h.
#include "support/killed_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hollowmere::testing {

namespace {

// Kills and reaps the child however the parent's checks end.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard() {
        // A pid of 0 or below would make kill signal a whole group of processes, so such values
        // mean there is nothing to clean up.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

}  // namespace

void RunWriterAndKillIt(const std::function<void(int readyFd)>& writer, unsigned runMicroseconds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        writer(ready[1]);
        // _exit skips the exit handlers and stream buffers copied from the parent.
        _exit(0);
    }
    ChildGuard guard{child};
    // With the parent's write end closed, read returns 0 if the child dies early instead of
    // blocking forever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the writer died before it got under way";
    close(ready[0]);
    usleep(runMicroseconds);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child is already reaped and its pid may be reused, so the guard must not signal it.
    guard.pid = 0;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;
}

}  // namespace hollowmere::testing
