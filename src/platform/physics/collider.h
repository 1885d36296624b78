// Collision shapes on scene objects: the abstract Collider, the box and the sphere.
// A collider is a static shape that follows its transform unless a Rigidbody on its object
// carries it; the object's lossyScale scales the shape (a sphere by its largest axis).
// `enabled` and the object's activity decide whether the physics world sees it at all.
#pragma once

#include "platform/math/bounds.h"
#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class Rigidbody;
struct ColliderEntry;

// A collider's shape in world units at the object's current scale, without placement.
struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f};  // boxes
    float radius = 0.5f;     // spheres
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    Vec3 center{0};  // in the object's local frame, scaled with it
    bool isTrigger = false;

    virtual ColliderShape ScaledShape() const = 0;
    Vec3 WorldCenter() const;
    Bounds WorldBounds() const;
    // The Rigidbody on this collider's object, if any.
    Rigidbody* attachedRigidbody() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    ColliderEntry* entry_ = nullptr;  // owned by the physics world while registered
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    ColliderShape ScaledShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape ScaledShape() const override;
};

}  // namespace platform
