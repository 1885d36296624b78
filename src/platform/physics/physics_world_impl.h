// The physics world's insides, shared by its units: the Bullet world and the entries, and the
// steps that reconcile Bullet with the scene (collider_sync.cpp, body_sync.cpp), deliver trigger
// entries (trigger_events.cpp) and cast rays (raycast.cpp).
#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/bullet_entries.h"
#include "platform/physics/physics.h"

namespace platform {

struct PhysicsWorld::Impl {
    Impl() {
        world.setInternalTickCallback(&AfterSubStep, this);
        world.setForceUpdateAllAabbs(false);
        world.setLatencyMotionStateInterpolation(false);  // show the latest sub-step, not the one before
    }
    ~Impl() {
        for (auto& b : bodies) LeaveBody(*b);
        for (auto& e : colliders) Leave(*e);
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape noShape;
    Vec3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // freed once nothing uses them
    // The objects that carry an active body, sorted; kept from step to step so that a step
    // with bodies in it allocates nothing.
    std::vector<const SceneObject*> bodyObjects;
    uint64_t nextSerial = 1;

    struct Entered {
        ColliderEntry* a;
        ColliderEntry* b;
    };
    std::set<std::pair<uint64_t, uint64_t>> overlapping;  // by collider serial, after the last sub-step
    std::vector<Entered> entered;                         // found in this step
    std::vector<Entered> sending;                         // being delivered; nulled when a side goes away

    // --- reconciling Bullet with the scene ---

    void Sync();
    void ChooseBodyShapes();
    bool AddBodyObject(const SceneObject& o);
    bool RidesOnBody(const SceneObject& o) const;
    ColliderRole WantedRole(const ColliderEntry& e) const;
    void SyncCollider(ColliderEntry& e);
    bool Reshape(ColliderEntry& e);
    void Join(ColliderEntry& e, ColliderRole role);
    void Leave(ColliderEntry& e);
    void Place(ColliderEntry& e);
    void Follow(ColliderEntry& e);
    BodyConfig ConfigFor(const BodyEntry& b);
    void SyncBody(BodyEntry& b);
    void JoinBody(BodyEntry& b, const BodyConfig& c);
    void LeaveBody(BodyEntry& b);
    void PlaceBody(BodyEntry& b);
    void FollowBody(BodyEntry& b);
    void ApplyMotionSettings(BodyEntry& b);

    // --- after the step ---

    void WriteBack();
    static void AfterSubStep(btDynamicsWorld* w, btScalar);
    static bool Touching(const btPersistentManifold& m);
    void CollectOverlaps();
    void SendTriggerEntries();
    void Notify(size_t i, bool firstSide);
    void Forget(ColliderEntry* e);

    // --- ray casts ---

    float ReachFrom(Vec3 origin) const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
};

}  // namespace platform
