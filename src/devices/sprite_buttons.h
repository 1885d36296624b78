// Flat picture buttons pressed at their spot; they tint while held. `SpriteButton` beeps on
// the touch-down and runs its chain on release; `SpriteHoldButton` runs its chain every held
// frame and `releaseActions` once when let go. A release missed while the hero was busy
// cancels the press: nothing runs, and a later tap elsewhere completes nothing.
#pragma once

#include <vector>

#include "devices/touch_device.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class SpriteButton : public TouchDevice {
public:
    platform::Color baseColor{1, 1, 1, 1};
    platform::Color touchedColor{1, 1, 1, 1};
    platform::SpriteRenderer* spriteRenderer = nullptr;  // runtime: the object's own

    void OnStart() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return std::nullopt; }  // answers its own taps
    void TouchDown(bool hit) override;
    void ReleaseStep() override;
    void LetGo() override;
    void Tint(platform::Color c);
};

class SpriteHoldButton : public SpriteButton {
public:
    std::vector<ObjectAction*> releaseActions;

    void ReleaseAction();
    void Reset() override;

protected:
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
};

}  // namespace hollowmere
