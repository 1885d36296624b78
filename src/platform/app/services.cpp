// Clock text, logging, the URL opener and the quit flag. Helpers are started with posix_spawnp
// and their pids kept in a list, so they can be reaped with WNOHANG without ever blocking a frame.
#include "platform/app/services.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace platform {
namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from signal handlers");

std::vector<pid_t>& SpawnedChildren() {
    static std::vector<pid_t> children;
    return children;
}

// True once the child has exited (and is reaped) or is not ours any more.
bool ChildFinished(pid_t pid) {
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == 0) return false;
    if (result < 0 && errno == EINTR) return false;
    return true;
}

}  // namespace

std::string LocalDateTimeText(std::time_t moment) {
    std::tm local{};
    if (!localtime_r(&moment, &local)) return "0000-00-00 00:00:00";
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

std::string LocalDateTimeText() { return LocalDateTimeText(std::time(nullptr)); }

void Log(const std::string& message) {
    std::string line = "[hollowmere] " + message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

int ReapFinishedChildren() {
    std::vector<pid_t>& children = SpawnedChildren();
    children.erase(std::remove_if(children.begin(), children.end(), ChildFinished), children.end());
    return static_cast<int>(children.size());
}

// Web pages and mail only: a file, a program's own scheme or an option-like "-x" is never
// handed on.
bool IsOpenableAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    if (scheme.size() == url.size()) return false;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "mailto") return url.size() > scheme.size() + 1;
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
           url.size() > scheme.size() + 3;
}

#ifdef __EMSCRIPTEN__
// In the browser the address opens in a new tab, beside the game's.
bool OpenUrl(const std::string& url, const std::string& /*program*/) {
    if (!IsOpenableAddress(url)) return false;
    EM_ASM({ if (Module.hmOpenUrl) Module.hmOpenUrl(UTF8ToString($0)); }, url.c_str());
    return true;
}
#else
bool OpenUrl(const std::string& url, const std::string& program) {
    if (!IsOpenableAddress(url)) {
        Log("not opening \"" + url + "\": only http, https and mailto addresses are opened");
        return false;
    }
    ReapFinishedChildren();
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log("cannot open " + url + " with " + program + ": " + std::strerror(error));
        return false;
    }
    SpawnedChildren().push_back(pid);
    return true;
}
#endif

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

bool EndsWithoutTeardown() {
    const char* full = std::getenv("HOLLOWMERE_FULL_TEARDOWN");
    return !kSanitized && !(full && *full && std::string(full) != "0");
}

int EndProcess(int status) {
    if (!EndsWithoutTeardown()) return status;
    std::fflush(nullptr);
    _exit(status);
}

void RequestQuit() { quitRequested.store(true); }
bool QuitRequested() { return quitRequested.load(); }
void ClearQuitRequest() { quitRequested.store(false); }

}  // namespace platform
