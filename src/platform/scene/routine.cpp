// Routine scheduling; see routine.h. Entries are only removed between resumes, so a
// routine may start or stop others (or itself) while it runs.
#include "platform/scene/routine.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace platform {

namespace {
// Starts, suspends, resumes and stops coroutines for the frame loop. Each started routine has one
// RoutineEntry, shared by the whole chain of children it awaits: top is the outermost coroutine
// and leaf the one to resume next. The awaiters write the wake-up into that entry, and ResumeDue
// or ResumeEndOfFrame later resumes the leaf. Killing an entry destroys top, and Compact drops
// finished entries once no resume is in progress.
RoutineScheduler& Scheduler() { return Runtime::Get().routines(); }
}  // namespace

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // The parent becomes the leaf again, or its next wake-up would resume the ended child.
        // Returning its handle continues it at once.
        if (p.entry) p.entry->leaf = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->finished = true;
    return coro::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    // The child shares its parent's entry, so a wait inside it is recorded where the scheduler
    // looks.
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry) child.entry->leaf = handle_;
    return handle_;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = WaitKind::Frame;
    e->wakeFrame = Scheduler().frame + 1;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    e->wait = WaitKind::Seconds;
    e->wakeFrame = Scheduler().frame + 1;
    // Awaiting 0.5 seconds in frame 10 at time 2.0 gives wakeFrame 11 and wakeTime 2.5; even a
    // wait of 0 seconds lasts until the next frame.
    e->wakeTime = Scheduler().now + seconds;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().entry->wait = WaitKind::EndOfFrame;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->top = h;
    entry->leaf = h;
    // Must be set before Resume: the coroutine has not begun its body yet, and its first wait
    // writes through this pointer.
    h.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    return e.id;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.wait = WaitKind::None;
    e.running = true;
    ++resumeDepth_;
    e.leaf.resume();
    --resumeDepth_;
    e.running = false;
    // A routine that ended, or was stopped while it ran, is destroyed here, now that it is
    // suspended again.
    if (e.finished || e.cancelled) Kill(e);
}

void RoutineScheduler::Kill(RoutineEntry& e) {
    if (e.top) {
        e.top.destroy();  // destroys awaited children with it
        e.top = {};
    }
    e.finished = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id != id || e->finished) continue;
        // A coroutine must not be destroyed while it executes, so it is marked and Resume kills it
        // at its next suspension.
        if (e->running)
            e->cancelled = true;
        else
            Kill(*e);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || e->finished) continue;
        if (e->running)
            e->cancelled = true;
        else
            Kill(*e);
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& e : entries_)
        if (!e->running) Kill(*e);
    // Inside a resume the entries stay, because Resume and the loops over entries_ still refer to
    // them.
    if (resumeDepth_ == 0) entries_.clear();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->finished && !e->cancelled;
    return false;
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](auto& e) { return !e->finished; }));
}

void RoutineScheduler::ResumeDue(double time, uint64_t frameNo) {
    now = time;
    frame = frameNo;
    // Routines started during this pass wait for their own wake-ups; index by position.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.finished || e.running) continue;
        bool due = (e.wait == WaitKind::Frame && frameNo >= e.wakeFrame) ||
                   (e.wait == WaitKind::Seconds && frameNo >= e.wakeFrame && time + 1e-6 >= e.wakeTime);
        if (due) Resume(e);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        // A routine that awaits EndOfFrame again during this pass has had its turn and waits for
        // the next frame.
        if (!e.finished && !e.running && e.wait == WaitKind::EndOfFrame) Resume(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->finished; }),
                   entries_.end());
}

}  // namespace platform
