// Ray casts against the solid colliders a tap can land on, through the whole world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {

// Asks only for colliders a tap can land on: registered, solid.
struct SolidRayCallback : btCollisionWorld::ClosestRayResultCallback {
    SolidRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = kRayGroup;
        m_collisionFilterMask = -1;
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->getUserPointer() && o->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
};

}  // namespace

// Far enough to cross everything in the world from this origin.
float PhysicsWorld::Impl::ReachFrom(Vec3 origin) const {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    Vec3 a = FromBt(lo), b = FromBt(hi);
    Vec3 farthest = glm::max(glm::abs(a - origin), glm::abs(b - origin));
    return glm::length(farthest) + 1;
}

bool PhysicsWorld::Impl::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    float dirLength = glm::length(ray.direction);
    if (!(maxDistance > 0) || !(dirLength > 0) || !std::isfinite(dirLength)) return false;
    Sync();
    Vec3 dir = ray.direction / dirLength;
    float length = std::min(maxDistance, ReachFrom(ray.origin));
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    SolidRayCallback result(from, to);
    world.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    auto* e = static_cast<ColliderEntry*>(result.m_collisionObject->getUserPointer());
    hit.collider = e->collider;
    hit.distance = result.m_closestHitFraction * length;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = glm::normalize(FromBt(result.m_hitNormalWorld));
    return true;
}

}  // namespace platform
