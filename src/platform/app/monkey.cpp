// The monkey; see monkey.h. Per frame: fingers down move on and lift when their time is up;
// with no gesture running, now and then a new one starts (a tap, a drag, several fingers),
// the back key is pressed, or the screen takes another phone's size.
#include "platform/app/monkey.h"

#include <algorithm>
#include <filesystem>

#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {
const Monkey::Resize kScreens[] = {{1280, 720}, {720, 1280}, {1080, 2400}, {2400, 1080}, {320, 480}, {480, 320}};
}  // namespace

std::vector<MonkeyLeg> SceneLegs() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range, and so
    // no legs, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::roots().front() + "/Scenes", error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified, and the runner picks the first leg by seed and index, so the
    // same seed needs the same order.
    std::sort(names.begin(), names.end());
    std::vector<MonkeyLeg> legs;
    for (const std::string& name : names) legs.push_back({name, [name] { Runtime::Get().LoadScene(name); }, {}});
    return legs;
}

// The middle of a random pixel. The max keeps Roll's range valid (lo not above hi) when a side is
// 0.
Vec2 Monkey::Point(int width, int height) {
    return Vec2(static_cast<float>(Roll(0, std::max(width - 1, 0))) + 0.5f,
                static_cast<float>(Roll(0, std::max(height - 1, 0))) + 0.5f);
}

void Monkey::StartGesture(InputSystem& input, int width, int height) {
    // Kinds 0 to 2 are a one-finger tap, 3 to 5 a one-finger drag, 6 to 8 a two-finger drag and 9
    // a three-finger drag.
    int kind = Roll(0, 9);
    int fingers = kind < 6 ? 1 : kind < 9 ? 2 : 3;
    bool drag = kind >= 3;
    for (int i = 0; i < fingers; ++i) {
        Finger f{nextFinger_++, Point(width, height), Vec2(0), Roll(1, 8)};
        if (drag) {
            f.step = Vec2(static_cast<float>(Roll(-40, 40)), static_cast<float>(Roll(-40, 40)));
            f.framesLeft = Roll(3, 60);
        }
        input.FingerDown(f.id, f.position);
        fingers_.push_back(f);
    }
}

void Monkey::MoveFingers(InputSystem& input, int width, int height) {
    for (Finger& f : fingers_) {
        // The clamp uses the current size, so a finger at the edge stays there however far its
        // step would take it.
        f.position = glm::clamp(f.position + f.step, Vec2(0), Vec2(static_cast<float>(width), static_cast<float>(height)));
        // On its last frame a finger sends only the lift, at its final position.
        if (--f.framesLeft > 0) {
            if (f.step != Vec2(0)) input.FingerMove(f.id, f.position);
        } else {
            input.FingerUp(f.id, f.position);
        }
    }
    // Lifted fingers are dropped after the loop, so that it never erases from the vector it is
    // walking.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.framesLeft <= 0; }),
                   fingers_.end());
}

std::optional<Monkey::Resize> Monkey::Feed(InputSystem& input, int width, int height) {
    // Counts down only while the key is held; a count of 1 releases it on the very next call.
    if (backFramesLeft_ > 0 && --backFramesLeft_ == 0) input.KeyEvent(Key::Back, false);
    MoveFingers(input, width, height);
    // Nothing new starts while a finger or the back key is down, so gestures never overlap and a
    // resize is never asked for in the middle of one.
    if (!fingers_.empty() || backFramesLeft_ > 0) return std::nullopt;
    // Of 1000 values, 80 start a gesture, 6 press back, 1 resizes the screen and the other 913
    // leave the frame idle.
    int roll = Roll(0, 999);
    if (roll < 80) {
        StartGesture(input, width, height);
    } else if (roll < 86) {
        input.KeyEvent(Key::Back, true);
        backFramesLeft_ = Roll(1, 4);
    } else if (roll < 87) {
        return kScreens[Roll(0, static_cast<int>(std::size(kScreens)) - 1)];
    }
    return std::nullopt;
}

}  // namespace platform
