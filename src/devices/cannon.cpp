// Aiming and firing. The cannon keeps its barrel's pitch itself, so a pitch past the vertical
// reads back the same; the pitch is clamped as a signed angle.
#include "devices/cannon.h"

#include <algorithm>

#include "core/hero.h"
#include "core/pointer_drag.h"
#include "core/sound_effects.h"
#include "devices/field_checks.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec2;
using platform::Vec3;

namespace {

// Turns drags into barrel pitch and triggers into shots. Cannon holds the pitch in pitch_, and
// SetPitch writes it to the barrel through outletEuler_; the touch steps change it by small
// amounts and LimitRotation brings it back in range. CannonShoot clones its shots once in
// OnCreate, then DoAction takes them in turn, Fire launches them, and Reload blocks further shots
// until the wait is over.
constexpr float kDragUnitsPerHeight = 800;

// Degrees into (-180, 180].
float SignedDegrees(float a) {
    a = platform::WrapDegrees(a);
    // 350 becomes -10, so it can be compared with limits such as -10 and 45.
    return a > 180 ? a - 360 : a;
}

}  // namespace

void Cannon::OnStart() {
    isTouched = false;
    if (!cannonOutlet) return;
    outletEuler_ = cannonOutlet->localEulerAngles();
    pitch_ = SignedDegrees(outletEuler_.x);
}

void Cannon::SetPitch(float degrees) {
    pitch_ = SignedDegrees(degrees);
    outletEuler_.x = pitch_;
    cannonOutlet->SetLocalEulerAngles(outletEuler_);
}

void Cannon::LimitRotation() {
    if (!cannonOutlet) return;
    // Taking min and max of the two limits lets a level give them in either order; std::clamp
    // needs the lower one first.
    SetPitch(std::clamp(SignedDegrees(pitch_), std::min(minRotX, maxRotX), std::max(minRotX, maxRotX)));
}

void Cannon::Update() {
    if (cannonOutlet && HeroLetsTouch()) transform().SetEulerAngles(hero()->transform().eulerAngles());
    TouchDevice::Update();
}

// Any touch at the spot aims, on the cannon or not, over the buttons or not.
void Cannon::TouchDown(bool /*hit*/) {
    if (!cannonOutlet) return;
    isTouched = true;
    mouseOrigin = Input::pointerPosition();
}

void Cannon::DragStep() {
    Vec2 pointer = Input::pointerPosition();
    // Scaled by screen height so a drag feels the same at any resolution: 108 pixels up on a
    // 1080-pixel screen gives 80.
    deltaY = (pointer.y - mouseOrigin.y) * kDragUnitsPerHeight / static_cast<float>(platform::Screen::height());
    // Subtracted because a positive pitch points down, so dragging up raises the barrel.
    SetPitch(pitch_ - kNominalDragFrame * deltaY * moveSpeed);
    LimitRotation();
    // Each step measures from the previous one; with a fixed origin the whole drag would be added
    // again every frame.
    mouseOrigin = pointer;
}

void Cannon::ReleaseStep() {
    isTouched = false;
    LimitRotation();
}

// --- firing ---

void CannonShoot::OnCreate() {
    flip = isFlip ? -1 : 1;
    reverse = isReversed ? 180 : 0;
    isReloading = false;
    pool.clear();
    if (bulletTemplates.empty()) return;
    // Shots hang under the topmost ancestor, so they do not follow the movements of the objects
    // between it and this one.
    platform::Transform* home = &transform();
    while (home->parent()) home = home->parent();
    // Templates are dealt out in rotation: five shots from two templates use 0, 1, 0, 1, 0. A
    // poolSize of 0 leaves the pool empty, and DoAction then does nothing.
    for (int i = 0; i < poolSize; ++i) {
        platform::SceneObject* shot = platform::Runtime::Get().Clone(
            *bulletTemplates[static_cast<size_t>(i) % bulletTemplates.size()], home);
        shot->SetActive(false);
        pool.push_back(shot);
    }
}

void CannonShoot::DoAction() {
    if (isReloading || pool.empty()) return;
    PlaySoundEffect("Explosion");
    platform::SceneObject* shot = pool.front();
    pool.pop_front();
    pool.push_back(shot);
    Fire(*shot);
    StartRoutine(Reload());
}

void CannonShoot::Fire(platform::SceneObject& shot) {
    shot.SetActive(true);
    shot.transform.SetPosition(cannon->position());
    Vec3 aim = cannon->eulerAngles();
    // An aim of pitch -10 and heading 30 becomes 10 and 210 when both flipped and reversed; roll
    // is dropped. This must come before the push, which follows the shot's new forward direction.
    shot.transform.SetEulerAngles(Vec3(aim.x * static_cast<float>(flip), aim.y + static_cast<float>(reverse), 0));
    if (auto* body = shot.GetComponent<platform::Rigidbody>()) {
        // A reused shot may still carry speed from its last flight, which would add to the new
        // push.
        body->SetVelocity(Vec3(0));
        body->AddForce(shot.transform.forward() * power, platform::ForceMode::Force);
    }
}

platform::Routine CannonShoot::Reload() {
    isReloading = true;
    co_await platform::WaitSeconds{reloadTime};
    isReloading = false;
    // The chain goes on only after the reload, not at the moment of firing.
    NextAction();
}

REGISTER_COMPONENT(Cannon, TouchDevice, FIELD(cannonOutlet), FIELD(mouseOrigin), FIELD(deltaY), FIELD(moveSpeed),
                   FIELD(minRotX), FIELD(maxRotX));
REGISTER_COMPONENT(CannonShoot, ObjectAction, FIELD(cannon).Required(), FIELD(bulletTemplates).Required(),
                   FIELD(poolSize).Range(0, kMostShots), FIELD(isFlip), FIELD(isReversed), FIELD(power),
                   FIELD(reloadTime), FIELD(flip).Check(PlusOrMinusOne), FIELD(reverse).Check(HalfTurnOrNone),
                   FIELD(isReloading));

}  // namespace hollowmere
