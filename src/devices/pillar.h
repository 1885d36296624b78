// A post turned freely about one local axis by dragging along one screen axis: no stops, no
// values, no chain. The gain is taken against the screen height at every drag step, so a
// resize or a rotation of the phone keeps the same feel.
#pragma once

#include "core/orientation.h"
#include "devices/touch_device.h"
#include "platform/math/math.h"

namespace hollowmere {

class Pillar : public TouchDevice {
public:
    Orientation orientation = Orientation::Y;
    bool isRotateDirHorizontal = true;
    bool isFlipped = false;
    float rotationSpeed = 1;

    platform::Vec2 mouseOrigin{0};  // runtime
    float delta = 0;                // runtime: last frame's movement, pixels
    platform::Vec3 rotation{0};     // runtime: the pillar's own Euler angles
    int flip = 1;                   // runtime

    void OnStart() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return AxisVector(orientation); }
    void TouchDown(bool hit) override;
    void DragStep() override;
};

}  // namespace hollowmere
