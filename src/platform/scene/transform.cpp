// World placement is derived from the parent chain on every call; see transform.h.
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/scene_object.h"

namespace platform {

// Searches the parent's list, so the cost grows with the number of siblings. A root has no list to
// search and reports 0.
int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

Mat4 Transform::localToWorld() const {
    // The rightmost factor acts first: a point is scaled, then rotated, then moved. With scale 2,
    // no rotation and localPosition (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0).
    Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1), localScale);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    // localPosition is measured in the parent's space, so the world point goes back through the
    // parent's matrix; this object's own rotation and scale play no part.
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation) : localRotation;
}

void Transform::SetRotation(Quat world) {
    // Solves parent * local = world for local, which makes it the inverse of rotation().
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations in between, so under a turned, unevenly scaled
    // parent it differs from the stretch in localToWorld().
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1));
}

void Transform::Rotate(Vec3 eulerDegrees, bool worldSpace) {
    Quat turn = EulerToQuat(eulerDegrees);
    // The side of the product picks the axes: turn on the left acts about the world's axes, on the
    // right about the object's own.
    if (worldSpace)
        SetRotation(turn * rotation());
    else
        localRotation = glm::normalize(localRotation * turn);
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (position() - worldPoint));
    SetRotation(glm::normalize(turn * rotation()));
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // A dir almost parallel to worldUp (within about 0.8 degrees, either way) would make the cross
    // product below nearly zero, so another axis stands in.
    Vec3 up = std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? kForward : worldUp;
    // Build the basis (right, up, forward) whose forward is dir, in the left-handed frame.
    Vec3 right = glm::normalize(glm::cross(up, dir));
    Vec3 trueUp = glm::cross(dir, right);
    glm::mat3 basis(right, trueUp, dir);
    SetRotation(glm::normalize(glm::quat_cast(basis)));
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + rotation() * delta);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this object, so it counts as its own child; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values and activity come from the parent chain, so they must be read before the links
    // change.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // Undoes the product in lossyScale(): a world scale of 6 under a parent scale of 2 gives
        // 3.
        localScale = worldScale / parentScale;
    }
    owner_.OnHierarchyChanged(wasActive);
}

}  // namespace platform
