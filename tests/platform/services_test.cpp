// Services: clock text in the local zone, one-line logging, the URL opener (address arrives as a
// single untouched argument, the call does not wait, helpers are reaped) and the quit flag.
#include "platform/app/services.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets the process-wide time zone for one scope and puts the previous one back, so a case cannot
// affect the next.
class ZoneSetting {
public:
    explicit ZoneSetting(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // An empty optional records that TZ was not set at all, which differs from being set to an
        // empty text.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; the destructor does the same after restoring it.
        tzset();
    }
    ~ZoneSetting() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(Services, FormatsAGivenMomentInTheLocalZone) {
    struct Case {
        const char* zone;
        std::time_t moment;
        const char* expected;
    };
    // In TZ strings the sign is reversed: XYZ-3 is three hours ahead of UTC and XYZ5 five behind.
    // So the last second of 29 February 2000 becomes 02:59:59 on 1 March, and moment 0 falls on
    // the evening before.
    const Case cases[] = {
        {"UTC0", 0, "1970-01-01 00:00:00"},
        {"UTC0", 1797970565, "2026-12-22 20:16:05"},
        {"UTC0", 951868799, "2000-02-29 23:59:59"},
        {"XYZ-3", 951868799, "2000-03-01 02:59:59"},
        {"XYZ5", 0, "1969-12-31 19:00:00"},
    };
    for (const Case& c : cases) {
        ZoneSetting zone(c.zone);
        EXPECT_EQ(platform::LocalDateTimeText(c.moment), c.expected) << c.zone << " " << c.moment;
    }
}

TEST(Services, CurrentDateTimeTextIsNow) {
    // The clock may tick between calls, so the current text is held between two others. Fields run
    // from year to second with fixed widths, so comparing the strings compares the times.
    std::string before = platform::LocalDateTimeText(std::time(nullptr));
    std::string now = platform::LocalDateTimeText();
    std::string after = platform::LocalDateTimeText(std::time(nullptr));
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << now;
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(Services, LogWritesOnePrefixedLineToStderr) {
    testing::internal::CaptureStderr();
    platform::Log("door opened");
    // Each line break character turns into one space: the inner \n gives one, the closing \r\n
    // gives two, and the log then adds its own newline.
    platform::Log("two\nlines\r\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[hollowmere] door opened\n"
              "[hollowmere] two lines  \n");
}

// A stand-in for xdg-open that records its arguments, each followed by a NUL, then renames the
// record into place so a reader never sees half of it. With a fifo given, it first waits for a
// line on it.
class FakeOpener : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X's in place with the name it made.
        char pattern[] = "/tmp/hm-open-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        script_ = root_ + "/fake-open";
        record_ = root_ + "/args";
        fifo_ = root_ + "/gate";
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
        // The stream is a temporary, closed at the end of this statement. That matters because the
        // system refuses to run a file still open for writing. A NUL works as separator because an
        // argument cannot contain one, whereas spaces and newlines can occur.
        std::ofstream(script_) << "#!/bin/sh\n"
                                  "if [ \"$GATED\" = 1 ]; then read line < '" << fifo_ << "'; fi\n"
                                  "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << record_ << ".tmp'\n"
                                  "mv '" << record_ << ".tmp' '" << record_ << "'\n";
        fs::permissions(script_, fs::perms::owner_all);
    }
    void TearDown() override {
        unsetenv("GATED");
        // Helpers must be gone before the directory is removed, since one still running would
        // write its record there.
        WaitUntilNoHelpersRun();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Blocks until the script has written its record; nothing if it never does.
    std::optional<std::vector<std::string>> AwaitArguments() {
        for (auto deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;) {
            if (fs::exists(record_)) {
                std::ifstream in(record_, std::ios::binary);
                std::string all(std::istreambuf_iterator<char>(in), {});
                // Removing the record makes the next call wait for the next helper instead of
                // reading this answer again.
                fs::remove(record_);
                std::vector<std::string> arguments;
                // Every argument ends at its NUL, so "a\0\0" gives "a" and an empty text. Empty
                // arguments are therefore seen and counted.
                for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
                    arguments.push_back(all.substr(start, end - start));
                return arguments;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::nullopt;
    }

    bool WaitUntilNoHelpersRun() {
        for (auto deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;) {
            // The return value is the number of helpers still running, not the number reaped: it
            // is 1 while a helper waits at the gate and 0 when none is left.
            if (platform::ReapFinishedChildren() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    using Clock = std::chrono::steady_clock;
    std::string root_, script_, record_, fifo_;
};

TEST_F(FakeOpener, AddressArrivesAsOneUnchangedArgument) {
    // Several addresses below carry a touch command for this path. If a shell interpreted one of
    // them, the file would appear.
    const std::string canary = root_ + "/shell-ran";
    const std::string addresses[] = {
        "https://example.org/hollowmere?room=1&door=2",
        "https://example.org/a b  c",
        "https://it's \"quoted\" \\ back",
        "https://x; touch " + canary,
        "https://$(touch " + canary + ")",
        "http://`touch " + canary + "`",
        "https://| touch " + canary + " &",
        "https://*",
        "mailto:-n",
        "HTTPS://ünïcödé ✓",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(platform::OpenUrl(address, script_));
        // Each helper is awaited before the next starts, because all of them write to the same
        // record path.
        std::optional<std::vector<std::string>> arguments = AwaitArguments();
        ASSERT_TRUE(arguments) << "the helper never ran";
        EXPECT_EQ(*arguments, std::vector<std::string>{address});
    }
    EXPECT_FALSE(fs::exists(canary)) << "the address went through a shell";
}

TEST_F(FakeOpener, ReturnsWhileTheHelperRunsAndReapsItLater) {
    // Set before the launch, since the helper takes its environment from this process when it
    // starts.
    setenv("GATED", "1", 1);
    ASSERT_TRUE(platform::OpenUrl("https://example.org/", script_));
    EXPECT_EQ(platform::ReapFinishedChildren(), 1) << "the helper is still waiting at the gate";

    int gate = -1;
    for (auto deadline = Clock::now() + std::chrono::seconds(20); gate < 0 && Clock::now() < deadline;) {
        // Opening a fifo for writing without blocking fails while nobody reads it, so the loop
        // retries until the script has reached its gate. A blocking open would hang for good if
        // the script had died.
        gate = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
        if (gate < 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GE(gate, 0) << "the helper never opened the gate";
    // The newline ends the script's read and lets it go on to record its arguments.
    ASSERT_EQ(write(gate, "go\n", 3), 3);
    close(gate);

    EXPECT_EQ(AwaitArguments(), std::vector<std::string>{"https://example.org/"});
    EXPECT_TRUE(WaitUntilNoHelpersRun());
    // Cleared so that the check below sees this waitpid's error. ECHILD means the process has no
    // children at all, neither running nor waiting to be reaped.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no zombie is left";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(FakeOpener, OnlyWebAndMailAddressesReachTheHelper) {
    // Refused are other schemes, plain paths, a bare option, and allowed schemes with too little
    // after them: "https:" and "mailto:" have nothing, and "http:/x" has a single slash.
    for (const std::string address : {"file:///etc/passwd", "javascript:alert(1)", "-n", "", "https:", "http:/x",
                                      "ftp://example.org/", "mailto:", "/home/player", "example.org"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(platform::IsOpenableAddress(address));
        EXPECT_FALSE(platform::OpenUrl(address, script_));
    }
    EXPECT_FALSE(fs::exists(record_)) << "a refused address started the helper";
    // The scheme matches in any letter case, and a web address needs no path after the host.
    for (const std::string address : {"https://example.org/", "http://example.org", "HTTPS://EXAMPLE.ORG/", "mailto:me@example.org"})
        EXPECT_TRUE(platform::IsOpenableAddress(address)) << address;
}

TEST(Services, MissingOpenerIsLoggedNotFatal) {
    testing::internal::CaptureStderr();
    // One opener is an absolute path, the other a bare name to be searched for. Both failures must
    // come back to the caller as false, without leaving a child behind.
    EXPECT_FALSE(platform::OpenUrl("https://example.org/", "/nonexistent/hm-no-such-opener"));
    EXPECT_FALSE(platform::OpenUrl("https://example.org/", "hm-no-such-opener-on-path"));
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("[hollowmere] cannot open https://example.org/"), std::string::npos) << messages;
    EXPECT_EQ(platform::ReapFinishedChildren(), 0);
}

// RequestQuit runs inside a signal handler here, so it must keep to what is allowed there: no
// locks, no allocation, no logging.
void QuitOnSignal(int) { platform::RequestQuit(); }

TEST(Services, QuitFlagIsSetByRequestsAndSignals) {
    // The flag belongs to the whole process, so each half of the test starts by clearing it and
    // the last line leaves it clear.
    platform::ClearQuitRequest();
    EXPECT_FALSE(platform::QuitRequested());
    platform::RequestQuit();
    EXPECT_TRUE(platform::QuitRequested());
    EXPECT_TRUE(platform::QuitRequested()) << "polling does not consume the request";
    platform::ClearQuitRequest();
    EXPECT_FALSE(platform::QuitRequested());

    struct sigaction action {}, previous{};
    action.sa_handler = QuitOnSignal;
    sigaction(SIGUSR1, &action, &previous);
    // raise returns after the handler has run, so the previous handler can be restored straight
    // away.
    raise(SIGUSR1);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(platform::QuitRequested());
    platform::ClearQuitRequest();
}

// Writes a line on the pipe when destroyed: a destructor that ran.
struct Witness {
    int fd;
    // A direct write has no buffer, so the text reaches the pipe even if the process ends by _exit
    // right after.
    ~Witness() { (void)!write(fd, "destroyed\n", 10); }
};

// The child's exit status and what it wrote on the pipe before it was gone.
std::pair<int, std::string> EndInAChild(bool fullTeardown) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    std::fflush(nullptr);  // the child inherits nothing unwritten of ours
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (fullTeardown) setenv("HOLLOWMERE_FULL_TEARDOWN", "1", 1);
        else unsetenv("HOLLOWMERE_FULL_TEARDOWN");
        int status = 0;
        {
            // The inner scope ends before the flush below, so if EndProcess returns, the
            // destructor runs while the child is still alive to report it.
            Witness witness{fds[1]};
            dup2(fds[1], STDOUT_FILENO);
            std::printf("buffered ");  // left in stdout's buffer: it must still arrive
            status = platform::EndProcess(7);
        }
        std::fflush(stdout);
        // Adding 100 tells the two endings apart: 7 means EndProcess ended the child itself, 107
        // that it returned 7. _exit keeps the forked copy from running the test program's own exit
        // work.
        _exit(status + 100);  // EndProcess returned: the caller's teardown ran
    }
    // The parent must drop its own write end, or the read loop would never see the end of the pipe
    // and would wait forever.
    close(fds[1]);
    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1, which matches neither
    // expected value.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST(Services, EndProcessEndsAtOnceWithTheStatusAndItsOutputFlushed) {
    if (!platform::EndsWithoutTeardown()) GTEST_SKIP() << "this build keeps the teardown (sanitizers)";
    auto [status, said] = EndInAChild(false);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(said, "buffered ") << "no destructor ran; the buffered output arrived";
}

TEST(Services, FullTeardownIsKeptWhenAskedFor) {
    auto [status, said] = EndInAChild(true);
    EXPECT_EQ(status, 107) << "EndProcess returned the status to its caller";
    EXPECT_NE(said.find("destroyed"), std::string::npos) << said;
    for (const char* value : {"1", "yes"}) {
        setenv("HOLLOWMERE_FULL_TEARDOWN", value, 1);
        EXPECT_FALSE(platform::EndsWithoutTeardown()) << value;
    }
    unsetenv("HOLLOWMERE_FULL_TEARDOWN");
    // The answer without the variable depends on the build, since sanitizer builds keep the
    // teardown. So "0" is compared with that answer and not with a fixed one.
    bool unset = platform::EndsWithoutTeardown();
    setenv("HOLLOWMERE_FULL_TEARDOWN", "0", 1);
    EXPECT_EQ(platform::EndsWithoutTeardown(), unset) << "0 asks for nothing";
    unsetenv("HOLLOWMERE_FULL_TEARDOWN");
}

}  // namespace
