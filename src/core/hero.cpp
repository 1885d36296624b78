// The hero's touch scheme (gate, down, up, held), the drag clamp, and the eased walks and
// looks. A walk or look releases the player once it is within 30% of where it started from
// (distance and angle), then eases on toward the target until its time runs out.
#include "core/hero.h"
#include "panels/screenshot_handler.h"

#include <algorithm>
#include <cmath>

#include "core/easing.h"
#include "core/interactable.h"
#include "core/object_action.h"
#include "core/pointer_drag.h"
#include "core/room_controller.h"
#include "core/room_host.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/physics/collider.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/app/screen.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Quat;
using platform::Time;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;

namespace {

// Touch movement is measured in these units per screen height, so the tap threshold and the
// drag gain do not depend on the resolution.
constexpr float kTapUnitsPerHeight = 400;
constexpr float kDragUnitsPerHeight = 800;
constexpr float kTapSlide = 20;  // a slide of more than H/20 is a drag

// Arrival thresholds: a share of the starting difference, with a floor for short motions.
constexpr float kArrivalShare = 0.3f;
constexpr float kMinArrivalDistance = 0.1f;
constexpr float kMinArrivalAngle = 5;
constexpr float kPassShare = 0.1f;  // intermediate placements, no floor

struct Thresholds {
    float distance;
    float angle;
};

Thresholds MeasureThresholds(const Transform& from, Vec3 position, Quat rotation, float share, float minDistance,
                             float minAngle) {
    return {std::max(share * glm::distance(from.position(), position), minDistance),
            std::max(share * RotationAngle(from.rotation(), rotation), minAngle)};
}

bool Within(const Transform& t, Vec3 position, Quat rotation, Thresholds limits) {
    return glm::distance(t.position(), position) <= limits.distance &&
           RotationAngle(t.rotation(), rotation) <= limits.angle;
}

void EaseToward(Transform& t, Vec3 position, Quat rotation, float i) {
    t.SetPosition(BlendPosition(t.position(), position, i));
    t.SetRotation(BlendRotationClamped(t.rotation(), rotation, i));
}

}  // namespace

// --- start-up and flags ---

void Hero::Prepare(RoomController* room) {
    roomController = room;
    curSpot = room->startingSpot;
    transform().SetPosition(curSpot->point->position());
    transform().SetRotation(curSpot->point->rotation());
    camera->transform().localPosition = Vec3(0, 0, curSpot->cameraDistance);
    curSpot->object().SetActive(false);
    isMoving = false;
    isPaused = false;
    isAnimating = true;
    isTouched = false;
    touchHolder = nullptr;
}

RoomHost* Hero::host() const { return roomController ? roomController->host : nullptr; }

void Hero::SetIsAnimating(bool animating) {
    isAnimating = animating;
    RoomHost* hud = host();
    if (isAnimating || isMoving) {
        if (hud) hud->DisableHud();
        return;
    }
    PlaySoundEffect("Off");
    if (hud) hud->EnableHud();
}

void Hero::SetIsMoving(bool moving) {
    isMoving = moving;
    isTouched = false;
    RoomHost* hud = host();
    if (!hud) return;
    if (isAnimating || isMoving)
        hud->DisableHud();
    else
        hud->EnableHud();
}

// The tutorial has no turn indicator of its own.
void Hero::SetHudRotatable(bool dragging) {
    RoomHost* hud = host();
    if (hud && hud->level() > 0) hud->SetHudRotatable(dragging);
}

// --- touches ---

void Hero::Update() {
    if (!Input::GetPointer()) touchHolder = nullptr;  // no finger, no holder (also a hidden one's)
    if (!TouchGateOpen()) return;
    if (Input::GetPointerDown())
        TouchDown();
    else if (Input::GetPointerUp() && isTouched)
        TouchUp();
    else if (Input::GetPointer() && isTouched)
        TouchHeld();
}

bool Hero::TouchGateOpen() const {
    if (Input::touchCount() != 1) return false;
    if (Input::IsTouchOverUI(Input::GetTouch(0).fingerId)) return false;
    return !isMoving && !isPaused && !isAnimating;
}

void Hero::TouchDown() {
    isTouched = true;
    mouseOrigin = dragOrigin = Input::pointerPosition();
    isDrag = false;
}

void Hero::TouchUp() {
    isTouched = false;
    SetHudRotatable(false);
    if (!isDrag) Tap();
}

void Hero::TouchHeld() {
    Vec2 pointer = Input::pointerPosition();
    float height = static_cast<float>(platform::Screen::height());
    if (!isDrag) {
        distance = glm::length(pointer - mouseOrigin) * kTapUnitsPerHeight / height;
        if (distance > kTapSlide) {
            isDrag = true;
            dragOrigin = pointer;
        }
    } else if (curSpot->isRotatable) {
        DragStep();
    }
}

// What lies under the finger: only untagged colliders count, and the tap goes to the
// interactable on the collider's parent.
void Hero::Tap() {
    platform::RaycastHit hit;
    if (!platform::Physics::RaycastFromScreen(*camera, Input::pointerPosition(), hit) || !hit.collider) return;
    if (hit.collider->object().tag != "Untagged") return;
    Transform* parent = hit.collider->transform().parent();
    if (!parent) return;
    if (auto* target = parent->object().GetComponent<Interactable>()) target->OnClicked();
}

// A device at this spot that holds the touch keeps the view still: turning a wheel must not
// swing the room.
void Hero::DragStep() {
    if (touchHolder) return;
    SetHudRotatable(true);
    Vec2 pointer = Input::pointerPosition();
    deltaX = (pointer.x - dragOrigin.x) * kDragUnitsPerHeight / static_cast<float>(platform::Screen::height());
    dragOrigin = pointer;
    Transform& point = *curSpot->point;
    transform().RotateAround(point.position(), platform::kUp, -kNominalDragFrame * deltaX * rotationSpeed);
    ClampRotation();
    Vec3 own = point.eulerAngles();
    point.SetEulerAngles(Vec3(own.x, transform().eulerAngles().y, own.z));
}

void Hero::SetHeading(float degrees) {
    Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles(Vec3(e.x, degrees, e.z));
}

// halfForbiddenAngle divides the forbidden arc: a heading pushed past one end goes back to
// that end, even when the push carried it across 0°.
void Hero::ClampRotation() {
    float a = platform::WrapDegrees(transform().eulerAngles().y);
    float min = curSpot->minYAngle;
    float max = curSpot->maxYAngle;
    if (min < max) {
        float c = max + (min - max + 360) * 0.5f;
        if (c >= 360) c -= 360;
        halfForbiddenAngle = c;
        if (a >= min && a <= max) return;
        float pastMax = platform::WrapDegrees(a - max);
        SetHeading(pastMax <= platform::WrapDegrees(c - max) ? max : min);
    } else if (min > max) {
        float c = max + (max - min + 360) * 0.5f;
        if (c >= 360) c -= 360;
        halfForbiddenAngle = c;
        if (a < min && a > c)
            SetHeading(min);
        else if (a > max && a <= c)
            SetHeading(max);
    }
}

// --- walks and looks ---

void Hero::LookOnly(Vec3 targetPosition, Quat targetRotation) {
    StopAllRoutines();
    transform().SetPosition(targetPosition);
    transform().SetRotation(targetRotation);
}

void Hero::LookBack() {
    StopAllRoutines();
    transform().SetPosition(curSpot->point->position());
    transform().SetRotation(curSpot->point->rotation());
}

void Hero::Look(Vec3 targetPosition, Quat targetRotation, ObjectAction* followUp, float time) {
    StopAllRoutines();
    StartRoutine(LookRoutine(targetPosition, targetRotation, followUp, time));
}

void Hero::Move(StandSpot* newSpot, ObjectAction* followUp, float time) { Move(newSpot, {}, followUp, time); }

void Hero::Move(StandSpot* newSpot, const std::vector<Transform*>& extraPoints, ObjectAction* followUp,
                float time) {
    StopAllRoutines();
    StartRoutine(MoveRoutine(newSpot, extraPoints, followUp, time));
}

void Hero::Arrive(ObjectAction* followUp) {
    curSpot->object().SetActive(false);
    SetIsMoving(false);
    if (followUp) followUp->NextAction();
}

platform::Routine Hero::LookRoutine(Vec3 target, Quat rotation, ObjectAction* followUp, float time) {
    SetIsMoving(true);
    bool arrived = false;
    Thresholds limits =
        MeasureThresholds(transform(), target, rotation, kArrivalShare, kMinArrivalDistance, kMinArrivalAngle);
    float i = 0;
    while (true) {
        EaseToward(transform(), target, rotation, i);
        if (!arrived && Within(transform(), target, rotation, limits)) {
            arrived = true;
            Arrive(followUp);
        }
        co_await platform::NextFrame{};
        i += Time::deltaTime() / time;
        if (i >= 1) co_return;
    }
}

platform::Routine Hero::MoveRoutine(StandSpot* newSpot, std::vector<Transform*> extraPoints, ObjectAction* followUp,
                                    float time) {
    PlaySoundEffect("Footstep");
    SetIsMoving(true);
    curSpot->object().SetActive(true);
    curSpot = newSpot;

    // Intermediate placements: passed when close, or when the leg's time is up.
    for (Transform* waypoint : extraPoints) {
        Thresholds limits =
            MeasureThresholds(transform(), waypoint->position(), waypoint->rotation(), kPassShare, 0, 0);
        float j = 0;
        while (true) {
            EaseToward(transform(), waypoint->position(), waypoint->rotation(), j);
            if (Within(transform(), waypoint->position(), waypoint->rotation(), limits)) break;
            co_await platform::NextFrame{};
            j += Time::deltaTime() / time;
            if (j >= 1) break;
        }
    }

    // Final leg: the spot's point is read anew every step, so a moved point is followed.
    Vec3 cameraTarget(0, 0, newSpot->cameraDistance);
    Transform& cameraPlace = camera->transform();
    bool arrived = false;
    Thresholds limits = MeasureThresholds(transform(), curSpot->point->position(), curSpot->point->rotation(),
                                          kArrivalShare, kMinArrivalDistance, kMinArrivalAngle);
    float j = 0;
    while (true) {
        Transform& point = *curSpot->point;
        EaseToward(transform(), point.position(), point.rotation(), j);
        cameraPlace.localPosition = BlendPosition(cameraPlace.localPosition, cameraTarget, j);
        if (!arrived && Within(transform(), point.position(), point.rotation(), limits)) {
            arrived = true;
            Arrive(followUp);
        }
        co_await platform::NextFrame{};
        j += Time::deltaTime() / time;
        if (j >= 1) co_return;
    }
}

REGISTER_COMPONENT(Hero, platform::Component, FIELD(camera).Required(), FIELD(screenshotHandler), FIELD(rotationSpeed));

}  // namespace hollowmere
