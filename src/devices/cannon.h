// A cannon worked from its stand spot: it turns left and right with the hero's heading, and a
// vertical drag anywhere on the screen pitches its barrel within [minRotX, maxRotX] (signed
// degrees, positive down). The aim does not hold the hero's touch: the same finger turns the
// view, and with it the cannon. A release missed while the hero was busy still ends the aim.
// CannonShoot fires projectiles from a pool that is a ring: the oldest is reused, in flight or not.
#pragma once

#include <deque>
#include <vector>

#include "devices/touch_device.h"
#include "core/object_action.h"
#include "platform/math/math.h"
#include "platform/scene/routine.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace hollowmere {

class Cannon : public TouchDevice {
public:
    platform::Transform* cannonOutlet = nullptr;  // the barrel, pitched about its local x
    float moveSpeed = 1;
    float minRotX = -10;
    float maxRotX = 45;

    platform::Vec2 mouseOrigin{0};  // runtime
    float deltaY = 0;               // runtime

    // Keeps the barrel's pitch within the limits.
    void LimitRotation();
    // The barrel's pitch as the cannon keeps it, in (-180, 180].
    float pitch() const { return pitch_; }

    void OnStart() override;
    void Update() override;

protected:
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    // The whole view aims the cannon; a touch anywhere is its, so a tap has nothing to rattle.
    std::optional<platform::Vec3> TapRattleAxis() const override { return std::nullopt; }

private:
    void SetPitch(float degrees);
    float pitch_ = 0;
    platform::Vec3 outletEuler_{0};
};

class CannonShoot : public ObjectAction {
public:
    platform::Transform* cannon = nullptr;  // the muzzle
    std::vector<platform::SceneObject*> bulletTemplates;
    int poolSize = 1;
    bool isFlip = false;
    bool isReversed = false;
    float power = 100;
    float reloadTime = 1;

    std::deque<platform::SceneObject*> pool;  // runtime
    int flip = 1;                             // runtime
    int reverse = 0;                          // runtime
    bool isReloading = false;                 // runtime

    void OnCreate() override;
    void OnDisable() override { isReloading = false; }

protected:
    void DoAction() override;

private:
    void Fire(platform::SceneObject& shot);
    platform::Routine Reload();
};

}  // namespace hollowmere
