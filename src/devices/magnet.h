// A magnet that pulls (or pushes) one physics body toward (or away from) itself with a steady
// force while it is on. The body is the target's, taken when the magnet is created.
#pragma once

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/math/math.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace hollowmere {

class Magnet : public RoomObject {
public:
    // Closer than this the direction is undefined and no force is added.
    static constexpr float kTinyDistance = 0.00001f;

    platform::Transform* target = nullptr;
    bool isOn = false;
    bool isAttract = true;
    float power = 1;

    platform::Rigidbody* targetRb = nullptr;  // runtime
    platform::Vec3 dir{0};                    // runtime: unit direction from the target to the magnet

    void Switch() { isOn = !isOn; }
    void ChangeCharge() { isAttract = !isAttract; }

    void OnStart() override;
    void OnClicked() override {}
    void Update() override;
};

class SwitchMagnet : public ObjectAction {
public:
    Magnet* magnet = nullptr;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
