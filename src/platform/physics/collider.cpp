// Collider shapes and their world bounds; the physics world does the Bullet side.
// Shapes never shrink to nothing: a tiny floor on every dimension keeps Bullet's maths sane.
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
constexpr float kSmallestDimension = 1e-4f;

// Each axis of the rotated half extents projected onto the world axes.
Vec3 RotatedExtents(Quat rotation, Vec3 half) {
    glm::mat3 r = glm::mat3_cast(rotation);
    Vec3 out{0};
    for (int axis = 0; axis < 3; ++axis) out += glm::abs(r[axis]) * half[axis];
    return out;
}
}  // namespace

Collider::~Collider() {
    if (entry_ && Runtime::Exists())
        if (auto* world = Runtime::Get().findSystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::OnCreate() { Runtime::Get().system<PhysicsWorld>().Add(*this); }

void Collider::OnDestroy() {
    if (auto* world = Runtime::Get().findSystem<PhysicsWorld>()) world->Remove(*this);
}

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

Bounds Collider::WorldBounds() const {
    ColliderShape s = ScaledShape();
    Vec3 half = s.kind == ColliderShape::Kind::Box ? RotatedExtents(transform().rotation(), s.halfExtents)
                                                   : Vec3(s.radius);
    return {WorldCenter(), half * 2.0f};
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

ColliderShape BoxCollider::ScaledShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = glm::max(glm::abs(size * transform().lossyScale()) * 0.5f, Vec3(kSmallestDimension));
    return s;
}

ColliderShape SphereCollider::ScaledShape() const {
    Vec3 scale = glm::abs(transform().lossyScale());
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = std::max(std::abs(radius) * std::max({scale.x, scale.y, scale.z}), kSmallestDimension);
    return s;
}

REGISTER_COMPONENT(Collider, Component, FIELD(center), FIELD(isTrigger));
REGISTER_COMPONENT(BoxCollider, Collider, FIELD(size));
REGISTER_COMPONENT(SphereCollider, Collider, FIELD(radius));

}  // namespace platform
