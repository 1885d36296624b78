// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
// A routine's first part runs inside the call that starts it; `co_await NextFrame{}`,
// `co_await WaitSeconds{s}` (game time), `co_await EndOfFrame{}` or `co_await child`
// suspend it. Stopping destroys the coroutine frame at once, locals and all, with no end step.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/scene/coroutine.h"

namespace platform {

class Component;
struct RoutineEntry;

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        coro::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { Handle h = handle_; handle_ = {}; return h; }

    // Awaiting a routine runs it as a child: its first part at once, the parent resumes
    // in the same frame the child ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

enum class WaitKind { None, Frame, Seconds, EndOfFrame };

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies one started routine, for stopping it alone. 0 = none.
using RoutineId = uint64_t;

struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle top;
    coro::coroutine_handle<> leaf;  // the innermost routine of the chain, resumed next
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

// All running routines of the game, resumed once per frame in start order.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(RoutineId id) const;

    void ResumeDue(double now, uint64_t frame);
    void ResumeEndOfFrame();
    size_t count() const;

    // The clock readings the awaiters use to compute their wake-ups.
    double now = 0;
    uint64_t frame = 0;

private:
    void Resume(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void Compact();
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace platform
