// What the physics world keeps in Bullet for each collider and body, and the small pieces
// its units share: conversions between the game's maths and Bullet's, the broadphase groups,
// shapes and flags. Seen only by the physics world's own units.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "platform/math/math.h"
#include "platform/physics/collider.h"

namespace platform {

class Rigidbody;
struct BodyEntry;

// Broadphase groups decide which kinds of object can meet at all. Rays carry a bit of their own.
inline constexpr int kDynamicGroup = 1 << 0;
inline constexpr int kStaticGroup = 1 << 1;
inline constexpr int kKinematicGroup = 1 << 2;
inline constexpr int kTriggerGroup = 1 << 3;
inline constexpr int kRiderGroup = 1 << 4;
inline constexpr int kRayGroup = 1 << 5;

inline constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup | kRayGroup;
inline constexpr int kStaticMask = kDynamicGroup | kRayGroup;
inline constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup | kRayGroup;
inline constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;
inline constexpr int kRiderMask = kRayGroup;

inline constexpr float kAngularDamping = 0.05f;

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
}

inline void SetCollisionFlag(btCollisionObject& o, int flag, bool on) {
    o.setCollisionFlags(on ? o.getCollisionFlags() | flag : o.getCollisionFlags() & ~flag);
}

// Holds the placement Bullet reports for a dynamic body (interpolated between sub-steps)
// and the one the game gives a kinematic body.
struct Motion : btMotionState {
    btTransform current = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = current; }
    void setWorldTransform(const btTransform& t) override { current = t; }
};

// Pools sized for a room's few dozen colliders; Bullet's defaults (4096 of each) take 3.5 MB.
// Past a pool's end Bullet allocates one by one, so a bigger scene still works.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Off: not in Bullet. Static, Trigger: a shape of its own. Rider: a shape on or under a
// body's object, seen by rays only. Body: the shape of the body on its object.
enum class ColliderRole { Off, Static, Trigger, Rider, Body };

struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    size_t index = 0;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape shapeKey;
    btCollisionObject object;  // used in every role but Body
    ColliderRole role = ColliderRole::Off;
    BodyEntry* carrier = nullptr;
    Vec3 placedAt{0};
    Quat placedRot{1, 0, 0, 0};
};

struct BodyConfig {
    btCollisionShape* shape = nullptr;
    ColliderEntry* collider = nullptr;
    bool kinematic = false;
    bool trigger = false;
    float mass = 0;
    bool operator==(const BodyConfig&) const = default;
};

struct BodyEntry {
    BodyEntry(Rigidbody& r, btCollisionShape* noShape)
        : body(&r), rigid(btRigidBody::btRigidBodyConstructionInfo(1, &motion, noShape)) {}

    Rigidbody* body;
    size_t index = 0;
    Motion motion;
    btRigidBody rigid;
    bool active = false;  // takes part in this sync
    ColliderEntry* shapeFrom = nullptr;
    bool inWorld = false;
    BodyConfig applied;
    Vec3 placedAt{0};  // the object's world placement as last read or written
    Quat placedRot{1, 0, 0, 0};
};

}  // namespace platform
