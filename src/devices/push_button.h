// A button pressed by a finger at its spot: it clicks and sinks on the touch-down, springs
// back and does its step and chain on release. A press cut short (the finger lifted while
// the hero was busy) springs back and runs nothing.
#pragma once

#include "devices/touch_device.h"

namespace hollowmere {

class PushButton : public TouchDevice {
public:
    platform::Vec3 unpressedPos{0};  // local position up
    platform::Vec3 pressedPos{0};    // local position held down

    void OnStart() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return std::nullopt; }  // answers its own taps
    void TouchDown(bool hit) override;
    void ReleaseStep() override;
    void LetGo() override;
    // What the button does on a completed press, before its chain.
    virtual void PressedStep() {}
};

}  // namespace hollowmere
