// Turning raw events into per-frame touches; see input.h.
#include "platform/input/input.h"

#include <algorithm>

namespace platform {

namespace {
// Collects finger, mouse and key events into raw state and publishes it once a frame as touches, a
// primary pointer and key flags. Events come from direct calls, from Apply() or from the pumps
// that BeginFrame() runs before publishing; queries then see that snapshot until the next frame. A
// press and its release arriving together are spread over two frames, so neither is lost.
// ScriptedInput is one such pump, feeding queued events through the same methods as any other
// source.
constexpr int kMouseFinger = 0;
}

InputSystem& Input::system() { return Runtime::Get().system<InputSystem>(); }

// Uses the published touches, so the answer holds for the current frame; a finger without a touch
// in it gives false.
bool Input::IsTouchOverUI(int fingerId) {
    InputSystem& in = system();
    for (int i = 0; i < in.touchCount(); ++i)
        if (in.GetTouch(i).fingerId == fingerId) return in.OverUi(in.GetTouch(i).position);
    return false;
}

// Ended fingers are passed over: they stay listed only until their last touch is published, and
// the same id may already be down again as a new entry.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

void InputSystem::FingerDown(int fingerId, Vec2 position) {
    // Observed before any check, so observers also get events that change nothing, such as a
    // second down of a finger already touching.
    Observe(InputEvent::Kind::FingerDown, fingerId, position);
    if (FindFinger(fingerId)) return;
    fingers_.push_back(Finger{fingerId, position, position, true, false, false});
}

void InputSystem::FingerMove(int fingerId, Vec2 position) {
    Observe(InputEvent::Kind::FingerMove, fingerId, position);
    if (Finger* f = FindFinger(fingerId)) f->position = position;
}

// A finger lifted in the frame it came down ends in the next one, so both are seen.
void InputSystem::Lift(Finger& f, Vec2 position) {
    f.position = position;
    // With down and up before frame N, frame N publishes Began, Settle() then marks the finger
    // ended, and frame N+1 publishes Ended.
    if (f.began)
        f.endPending = true;
    else
        f.ended = true;
}

void InputSystem::FingerUp(int fingerId, Vec2 position) {
    Observe(InputEvent::Kind::FingerUp, fingerId, position);
    if (Finger* f = FindFinger(fingerId)) Lift(*f, position);
}

// The mouse is a finger of its own, reported only while no real finger touches.
void InputSystem::MouseButton(bool down, Vec2 position) {
    Observe(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, 0, position);
    // Kept even with no button down, because the pointer follows the mouse while nothing touches.
    mousePosition_ = position;
    if (down && !mouse_) {
        mouse_ = Finger{kMouseFinger, position, position, true, false, false};
    } else if (!down && mouse_ && !mouse_->ended) {
        Lift(*mouse_, position);
    }
}

void InputSystem::MouseMove(Vec2 position) {
    Observe(InputEvent::Kind::MouseMove, 0, position);
    mousePosition_ = position;
    if (mouse_ && !mouse_->ended) mouse_->position = position;
}

// The key indexes the arrays directly, so it must be below Key::Count; Apply() checks this for ids
// taken from events.
void InputSystem::KeyEvent(Key key, bool down) {
    Observe(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, static_cast<int>(key), Vec2(0));
    int k = static_cast<int>(key);
    // A repeated down of a held key is not a new press.
    if (down && !keyHeldRaw_[k]) keyPressed_[k] = true;
    if (!down && keyHeldRaw_[k]) {
        if (keyPressed_[k]) keyUpPending_[k] = true;  // let the press be seen first
        else keyReleased_[k] = true;
    }
    keyHeldRaw_[k] = down;
}

void InputSystem::Settle(Finger& f) {
    f.began = false;
    // Movement in the next frame is measured from here.
    f.frameStart = f.position;
    if (f.endPending) {
        f.endPending = false;
        f.ended = true;
    }
}

// Forgets what ended this frame and settles what was pending, ready for the next frame.
void InputSystem::RollOver() {
    // Erasing must come before settling. Settle() marks pending lifts as ended, and those still
    // have to be published next frame; erased afterwards, their Ended touch would never be seen.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.ended; }),
                   fingers_.end());
    for (auto& f : fingers_) Settle(f);
    if (mouse_ && mouse_->ended) mouse_.reset();
    if (mouse_) Settle(*mouse_);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        keyPressed_[k] = false;
        // The delayed release of a quick tap moves up here, before the pending flag is cleared,
        // and shows as key up in the next frame.
        keyReleased_[k] = keyUpPending_[k];
        keyUpPending_[k] = false;
    }
}

// Events that arrive between frames (from pumps or straight calls) belong to the next frame:
// the state is published, then made ready to collect the next frame's events.
void InputSystem::BeginFrame() {
    // Pumps go first, so what they deliver counts in this very frame.
    for (auto& pump : pumps_) pump(*this);
    Publish();
    RollOver();
    ++frame_;
}

// Goes through the ordinary event methods, so applied events are observed like any others.
void InputSystem::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::FingerDown: FingerDown(e.id, e.position); break;
        case Kind::FingerMove: FingerMove(e.id, e.position); break;
        case Kind::FingerUp: FingerUp(e.id, e.position); break;
        case Kind::MouseDown: MouseButton(true, e.position); break;
        case Kind::MouseUp: MouseButton(false, e.position); break;
        case Kind::MouseMove: MouseMove(e.position); break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            if (e.id >= 0 && e.id < static_cast<int>(Key::Count)) KeyEvent(static_cast<Key>(e.id), e.kind == Kind::KeyDown);
            break;
    }
}

Touch InputSystem::ToTouch(const Finger& f) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.frameStart;
    // The order of the tests matters. A finger that came down and moved in one frame is Began, and
    // one that moved from x 10 to 14 and lifted is Ended, still with a delta of 4.
    if (f.began) t.phase = TouchPhase::Began;
    else if (f.ended) t.phase = TouchPhase::Ended;
    else if (t.deltaPosition != Vec2(0)) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

void InputSystem::Publish() {
    touches_.clear();
    for (auto& f : fingers_) touches_.push_back(ToTouch(f));
    // The mouse stands in only when no finger is listed, not even one that ended this frame.
    if (touches_.empty() && mouse_) touches_.push_back(ToTouch(*mouse_));

    // The primary pointer is the first touch.
    if (!touches_.empty()) {
        const Touch& first = touches_.front();
        pointerPosition_ = first.position;
        pointerDown_ = first.phase == TouchPhase::Began;
        pointerUp_ = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        // Held is true from the frame of the press and false in the frame of the release.
        pointerHeld_ = !pointerUp_;
    } else {
        pointerDown_ = pointerUp_ = pointerHeld_ = false;
        pointerPosition_ = mousePosition_;
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        keyDown_[k] = keyPressed_[k];
        // A key tapped between two frames is already up in the raw state; counting the press keeps
        // it held for the frame in which it shows as down.
        keyHeld_[k] = keyHeldRaw_[k] || keyPressed_[k];
        keyUp_[k] = keyReleased_[k];
    }
}

// --- scripted input ---

void ScriptedInput::Attach() {
    // The pump captures this object, which must therefore stay alive and in place for as long as
    // the input system may run it.
    Runtime::Get().system<InputSystem>().AddPump([this](InputSystem& in) { Pump(in); });
}

void ScriptedInput::Press(Vec2 position, int finger) { Queue({Event::Down, finger, position, Key::Back}); }
void ScriptedInput::Move(Vec2 position, int finger) { Queue({Event::MoveTo, finger, position, Key::Back}); }
// The position and key here are fillers: Pump() lifts the finger where it was last put.
void ScriptedInput::Release(int finger) { Queue({Event::Up, finger, Vec2(0), Key::Back}); }
void ScriptedInput::PressKey(Key key) { Queue({Event::KeyDown, 0, Vec2(0), key}); }

void ScriptedInput::Queue(const Event& event) { pending_.push_back(event); }

void ScriptedInput::Pump(InputSystem& in) {
    // Last pump's keys are released before new events, so a key pressed again now counts as a
    // fresh press instead of a repeat of a held one.
    for (Key k : releaseNext_) in.KeyEvent(k, false);
    releaseNext_.clear();
    // The queue is taken over whole, so events added while these are delivered wait for the next
    // pump.
    auto events = std::move(pending_);
    pending_.clear();
    for (const Event& e : events) {
        // Only the remembered position is limited to ten slots: finger 12 uses slot 9 but is
        // reported under its own id.
        size_t slot = static_cast<size_t>(std::clamp(e.finger, 0, 9));
        switch (e.kind) {
            case Event::Down:
                lastPosition_[slot] = e.position;
                in.FingerDown(e.finger, e.position);
                break;
            case Event::MoveTo:
                lastPosition_[slot] = e.position;
                in.FingerMove(e.finger, e.position);
                break;
            case Event::Up: in.FingerUp(e.finger, lastPosition_[slot]); break;
            case Event::KeyDown:
                in.KeyEvent(e.key, true);
                // A scripted key press needs no release call; the next pump lets the key go.
                releaseNext_.push_back(e.key);
                break;
            case Event::KeyUp: in.KeyEvent(e.key, false); break;
        }
    }
}

}  // namespace platform
