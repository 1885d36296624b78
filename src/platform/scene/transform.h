// Placement of a scene object: local position, rotation and scale under a parent.
// World values are derived on demand from the parent chain; nothing is cached, so a
// parent's move is seen at once by every child.
#pragma once

#include <vector>

#include "platform/math/math.h"

namespace platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int siblingIndex() const;

    // Local placement.
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Vec3 localEulerAngles() const { return QuatToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = EulerToQuat(degrees); }

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    // Turns about the object's own axes (self) or the world's axes, by Euler degrees.
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    // Turns about a world axis through a world point, moving and turning the object.
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    // Turns so that forward points at the target, up kept as close to worldUp as it can be.
    void LookAt(Vec3 target, Vec3 worldUp = kUp);
    void Translate(Vec3 delta, bool worldSpace = false);

    // Re-parents (null = scene root). keepWorld keeps the world placement unchanged.
    void SetParent(Transform* newParent, bool keepWorld = true);
    bool IsChildOf(const Transform& other) const;

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
