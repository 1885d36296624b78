// Touch, pointer and key input, read by the game once per frame through `Input`.
// Sources (the SDL window, or a script fed by tests) push raw events; at the start of
// each frame the input system turns them into touches with phases and per-frame deltas.
// Positions are pixels with the origin at the bottom-left. A held left mouse button
// counts as the first finger (id 0) when no real finger touches.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/runtime.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Left, Right, Up, Down, Count };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

// One raw event as a source pushed it, the unit a recorded run keeps.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp };
    Kind kind = Kind::FingerDown;
    int id = 0;  // the finger, or the key
    Vec2 position{0};
};

class InputSystem : public Subsystem {
public:
    // Pushes a recorded event as its source did.
    void Apply(const InputEvent& event);
    // Sees every raw event, with the frame it counts for (recording).
    void SetObserver(std::function<void(int frame, const InputEvent&)> observer) { observer_ = std::move(observer); }
    // Frames begun so far: events pushed now count for frame `frame()`.
    int frame() const { return frame_; }

    // Raw events, from any source. finger ids are the source's own.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void MouseButton(bool down, Vec2 position);
    void MouseMove(Vec2 position);
    void KeyEvent(Key key, bool down);

    // A pump is called at the start of every frame to push that frame's events.
    void AddPump(std::function<void(InputSystem&)> pump) { pumps_.push_back(std::move(pump)); }
    // The UI answers whether a screen point lies over a raycast target.
    void SetOverUiTest(std::function<bool(Vec2)> test) { overUi_ = std::move(test); }

    void BeginFrame() override;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool keyDown(Key k) const { return keyDown_[static_cast<int>(k)]; }
    bool keyHeld(Key k) const { return keyHeld_[static_cast<int>(k)]; }
    bool keyUp(Key k) const { return keyUp_[static_cast<int>(k)]; }
    bool OverUi(Vec2 position) const { return overUi_ && overUi_(position); }

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 frameStart;
        bool began = false;
        bool ended = false;
        bool endPending = false;  // released in the frame it began: ends next frame
    };
    Finger* FindFinger(int id);
    static void Lift(Finger& f, Vec2 position);
    static void Settle(Finger& f);
    void RollOver();
    void Publish();
    static Touch ToTouch(const Finger& f);

    void Observe(InputEvent::Kind kind, int id, Vec2 position) {
        if (observer_) observer_(frame_, InputEvent{kind, id, position});
    }

    std::function<void(int, const InputEvent&)> observer_;
    int frame_ = 0;
    std::vector<std::function<void(InputSystem&)>> pumps_;
    std::function<bool(Vec2)> overUi_;
    std::vector<Finger> fingers_;  // in order of arrival
    std::optional<Finger> mouse_;
    Vec2 mousePosition_{0};
    bool keyHeldRaw_[static_cast<int>(Key::Count)] = {};
    bool keyPressed_[static_cast<int>(Key::Count)] = {};
    bool keyReleased_[static_cast<int>(Key::Count)] = {};
    bool keyUpPending_[static_cast<int>(Key::Count)] = {};  // pressed and released in one frame

    std::vector<Touch> touches_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPosition_{0};
    bool keyDown_[static_cast<int>(Key::Count)] = {};
    bool keyHeld_[static_cast<int>(Key::Count)] = {};
    bool keyUp_[static_cast<int>(Key::Count)] = {};
};

// The running game's input.
struct Input {
    static InputSystem& system();
    static int touchCount() { return system().touchCount(); }
    static const Touch& GetTouch(int index) { return system().GetTouch(index); }
    static bool GetPointerDown() { return system().pointerDown(); }
    static bool GetPointer() { return system().pointerHeld(); }
    static bool GetPointerUp() { return system().pointerUp(); }
    static Vec2 pointerPosition() { return system().pointerPosition(); }
    static bool GetKeyDown(Key k) { return system().keyDown(k); }
    static bool GetKey(Key k) { return system().keyHeld(k); }
    static bool GetKeyUp(Key k) { return system().keyUp(k); }
    static bool GetBackKeyDown() { return system().keyDown(Key::Back); }
    static bool GetBackKeyUp() { return system().keyUp(Key::Back); }
    static bool IsPointerOverUI() { return system().OverUi(system().pointerPosition()); }
    static bool IsTouchOverUI(int fingerId);
};

// Input for tests and scripted runs: events queued now reach the game in the next frame.
// (An InputRecorder attached to the system writes them down as they arrive there.)
class ScriptedInput {
public:
    ScriptedInput() = default;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void PressKey(Key key);  // down in the next frame, up in the one after

    // Registers this script as a pump of the running game's input.
    void Attach();

private:
    struct Event {
        enum Kind { Down, MoveTo, Up, KeyDown, KeyUp } kind;
        int finger;
        Vec2 position;
        Key key;
    };
    void Pump(InputSystem& input);
    void Queue(const Event& event);
    std::vector<Event> pending_;
    std::vector<Vec2> lastPosition_ = std::vector<Vec2>(10, Vec2(0));
    std::vector<Key> releaseNext_;
};

}  // namespace platform
