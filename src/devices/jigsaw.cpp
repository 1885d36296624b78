// The piece follows the finger on the horizontal plane above the board, clamped to its bounds,
// and glides home at a rate of 5 per second while it is neither held nor placed.
#include "devices/jigsaw.h"

#include <algorithm>
#include <cmath>

#include "core/hero.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Vec3;

namespace {
constexpr const char* kIsPlaced = "isPlaced";
constexpr float kGlideRate = 5;
}  // namespace

void Jigsaw::OnStart() {
    startPos = transform().localPosition;
    isTouched = false;
    planeHeight = (place ? place->position().y : 0) + dragElevation;
}

void Jigsaw::TouchDown(bool hit) {
    if (!hit) return;
    Grab();
    Lift();
}

// A placed piece picked up again is loose: it counts as placed only once it is dropped on
// its target again, and glides home if dropped elsewhere.
void Jigsaw::Lift() {
    if (!isSolved) return;
    isSolved = false;
    boolValues[kIsPlaced] = false;
}

void Jigsaw::DragStep() {
    Hero* h = hero();
    if (!h || !h->camera) return;
    const platform::Ray ray = h->camera->ScreenPointToRay(platform::Input::pointerPosition());
    rayDistance = glm::distance(transform().position(), h->camera->transform().position());
    rayPoint = ray.GetPoint(rayDistance);
    if (std::abs(ray.direction.y) > 1e-6f) {
        const float t = (planeHeight - ray.origin.y) / ray.direction.y;
        if (t > 0) {
            rayDistance = t;
            rayPoint = ray.GetPoint(t);
        }
    } else {
        rayDistance = 0;
    }
    transform().SetPosition(Vec3(rayPoint.x, planeHeight, rayPoint.z));
    LimitPosition();
}

void Jigsaw::LimitPosition() {
    Vec3& p = transform().localPosition;
    if (p.x < minPos.x)
        p = Vec3(minPos.x, dragElevation, p.z);
    else if (p.x > maxPos.x)
        p = Vec3(maxPos.x, dragElevation, p.z);
    if (p.z < minPos.z)
        p = Vec3(p.x, dragElevation, minPos.z);
    else if (p.z > maxPos.z)
        p = Vec3(p.x, dragElevation, maxPos.z);
}

void Jigsaw::ReleaseStep() {
    Ungrab();
    ClampPosition();
}

float Jigsaw::DistanceToTarget() const {
    const Vec3& p = transform().localPosition;
    return glm::length(platform::Vec2(p.x - targetPos.x, p.z - targetPos.z));
}

void Jigsaw::ClampPosition() {
    if (DistanceToTarget() > tolerance) return;
    transform().localPosition = targetPos;
    boolValues[kIsPlaced] = true;
    isSolved = true;
    NextAction();
}

void Jigsaw::AfterTouch() {
    if (isTouched || isSolved) return;
    Vec3& p = transform().localPosition;
    p += (startPos - p) * std::min(1.0f, platform::Time::deltaTime() * kGlideRate);
}

void Jigsaw::Solve() {
    Ungrab();
    transform().localPosition = targetPos;
    boolValues[kIsPlaced] = true;
    isSolved = true;
    if (!colliders.empty() && colliders.front()) colliders.front()->enabled = false;
}

void SolveJigsaw::DoAction() {
    for (Jigsaw* piece : jigsaws) piece->Solve();
    NextAction();
}

REGISTER_COMPONENT(Jigsaw, TouchDevice, FIELD(minPos), FIELD(maxPos), FIELD(place), FIELD(targetPos), FIELD(tolerance),
                   FIELD(dragElevation), FIELD(startPos), FIELD(planeHeight), FIELD(rayDistance), FIELD(rayPoint),
                   FIELD(isSolved));
REGISTER_COMPONENT(SolveJigsaw, ObjectAction, FIELD(jigsaws).Required());

}  // namespace hollowmere
