// The physics world over Bullet. Every Bullet object lives in an entry owned here; the
// components only point at theirs. Before each step and each ray cast Sync() reconciles
// Bullet with the scene (who takes part, in which role, with which shape, where), because
// `enabled` and the transforms change without telling anyone.
#include "platform/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

// Broadphase groups decide which kinds of object can meet at all. Rays carry a bit of their own.
constexpr int kDynamicGroup = 1 << 0;
constexpr int kStaticGroup = 1 << 1;
constexpr int kKinematicGroup = 1 << 2;
constexpr int kTriggerGroup = 1 << 3;
constexpr int kRiderGroup = 1 << 4;
constexpr int kRayGroup = 1 << 5;

constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup | kRayGroup;
constexpr int kStaticMask = kDynamicGroup | kRayGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup | kRayGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;
constexpr int kRiderMask = kRayGroup;

constexpr float kAngularDamping = 0.05f;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
}

void SetCollisionFlag(btCollisionObject& o, int flag, bool on) {
    o.setCollisionFlags(on ? o.getCollisionFlags() | flag : o.getCollisionFlags() & ~flag);
}

// Holds the placement Bullet reports for a dynamic body (interpolated between sub-steps)
// and the one the game gives a kinematic body.
struct Motion : btMotionState {
    btTransform current = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = current; }
    void setWorldTransform(const btTransform& t) override { current = t; }
};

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

// Pools sized for a room's few dozen colliders; Bullet's defaults (4096 of each) take 3.5 MB.
// Past a pool's end Bullet allocates one by one, so a bigger scene still works.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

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
    std::unordered_set<const SceneObject*> bodyObjects;
    uint64_t nextSerial = 1;

    struct Entered {
        ColliderEntry* a;
        ColliderEntry* b;
    };
    std::set<std::pair<uint64_t, uint64_t>> overlapping;  // by collider serial, after the last sub-step
    std::vector<Entered> entered;                         // found in this step
    std::vector<Entered> sending;                         // being delivered; nulled when a side goes away

    // --- reconciling Bullet with the scene ---

    void Sync() {
        ChooseBodyShapes();
        for (auto& e : colliders) SyncCollider(*e);
        for (auto& b : bodies) SyncBody(*b);
        retiredShapes.clear();
    }

    // A body takes its object's first enabled collider; a second body on one object is ignored.
    void ChooseBodyShapes() {
        bodyObjects.clear();
        for (auto& e : colliders) e->carrier = nullptr;
        for (auto& b : bodies) {
            b->shapeFrom = nullptr;
            SceneObject& o = b->body->object();
            b->active = b->body->isActiveAndEnabled() && bodyObjects.insert(&o).second;
            if (!b->active) continue;
            for (auto& c : o.components()) {
                auto* collider = dynamic_cast<Collider*>(c.get());
                if (collider && collider->entry_ && collider->isActiveAndEnabled()) {
                    b->shapeFrom = collider->entry_;
                    collider->entry_->carrier = b.get();
                    break;
                }
            }
        }
    }

    bool RidesOnBody(const SceneObject& o) const {
        if (bodyObjects.empty()) return false;
        for (const Transform* t = &o.transform; t; t = t->parent())
            if (bodyObjects.count(&t->object())) return true;
        return false;
    }

    ColliderRole WantedRole(const ColliderEntry& e) const {
        const Collider& c = *e.collider;
        if (!c.isActiveAndEnabled()) return ColliderRole::Off;
        if (e.carrier) return ColliderRole::Body;
        if (RidesOnBody(c.object())) return ColliderRole::Rider;
        return c.isTrigger ? ColliderRole::Trigger : ColliderRole::Static;
    }

    void SyncCollider(ColliderEntry& e) {
        ColliderRole want = WantedRole(e);
        if (want == ColliderRole::Off) return Leave(e);
        bool reshaped = Reshape(e);
        if (want == ColliderRole::Body) {
            Leave(e);
            e.role = ColliderRole::Body;
        } else if (want != e.role || reshaped) {
            Leave(e);
            Join(e, want);
        } else {
            Follow(e);
        }
    }

    // A new Bullet shape when the collider's scaled shape changed; the old one is kept until
    // the end of the sync, as a body may still hold it.
    bool Reshape(ColliderEntry& e) {
        ColliderShape key = e.collider->ScaledShape();
        if (e.shape && key == e.shapeKey) return false;
        if (e.shape) retiredShapes.push_back(std::move(e.shape));
        e.shape = MakeShape(key);
        e.shapeKey = key;
        return true;
    }

    void Join(ColliderEntry& e, ColliderRole role) {
        Place(e);
        e.object.setCollisionShape(e.shape.get());
        e.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        SetCollisionFlag(e.object, btCollisionObject::CF_NO_CONTACT_RESPONSE, e.collider->isTrigger);
        // Solid static shapes sleep (no bounds update each step); a trigger stays awake so it
        // notices a sleeping body it is switched on around.
        e.object.forceActivationState(role == ColliderRole::Trigger ? ACTIVE_TAG : ISLAND_SLEEPING);
        e.object.setUserPointer(&e);
        int group = role == ColliderRole::Trigger ? kTriggerGroup : role == ColliderRole::Rider ? kRiderGroup : kStaticGroup;
        int mask = role == ColliderRole::Trigger ? kTriggerMask : role == ColliderRole::Rider ? kRiderMask : kStaticMask;
        world.addCollisionObject(&e.object, group, mask);
        e.role = role;
    }

    void Leave(ColliderEntry& e) {
        if (e.role != ColliderRole::Off && e.role != ColliderRole::Body) world.removeCollisionObject(&e.object);
        e.role = ColliderRole::Off;
    }

    void Place(ColliderEntry& e) {
        e.placedAt = e.collider->WorldCenter();
        e.placedRot = e.collider->transform().rotation();
        e.object.setWorldTransform(btTransform(ToBt(e.placedRot), ToBt(e.placedAt)));
    }

    void Follow(ColliderEntry& e) {
        SetCollisionFlag(e.object, btCollisionObject::CF_NO_CONTACT_RESPONSE, e.collider->isTrigger);
        if (e.collider->WorldCenter() == e.placedAt && e.collider->transform().rotation() == e.placedRot) return;
        Place(e);
        world.updateSingleAabb(&e.object);
    }

    BodyConfig ConfigFor(const BodyEntry& b) {
        BodyConfig c;
        c.collider = b.shapeFrom;
        c.shape = b.shapeFrom ? b.shapeFrom->shape.get() : &noShape;
        c.kinematic = b.body->isKinematic;
        c.trigger = b.shapeFrom && b.shapeFrom->collider->isTrigger;
        c.mass = b.body->effectiveMass();
        return c;
    }

    void SyncBody(BodyEntry& b) {
        if (!b.active) return LeaveBody(b);
        BodyConfig want = ConfigFor(b);
        if (!b.inWorld || !(want == b.applied)) {
            LeaveBody(b);
            JoinBody(b, want);
        } else {
            FollowBody(b);
        }
        ApplyMotionSettings(b);
    }

    void JoinBody(BodyEntry& b, const BodyConfig& c) {
        btRigidBody& rb = b.rigid;
        rb.setCollisionShape(c.shape);
        rb.setUserPointer(c.collider);
        if (c.kinematic) {
            rb.setMassProps(0, btVector3(0, 0, 0));
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            if (c.shape != &noShape) c.shape->calculateLocalInertia(c.mass, inertia);
            rb.setMassProps(c.mass, inertia);
            rb.forceActivationState(ACTIVE_TAG);
            rb.setDeactivationTime(0);
        }
        SetCollisionFlag(rb, btCollisionObject::CF_KINEMATIC_OBJECT, c.kinematic);
        SetCollisionFlag(rb, btCollisionObject::CF_NO_CONTACT_RESPONSE, c.trigger);
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.updateInertiaTensor();
        PlaceBody(b);
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        world.addRigidBody(&rb, c.kinematic ? kKinematicGroup : kDynamicGroup, c.kinematic ? kKinematicMask : kDynamicMask);
        b.applied = c;
        b.inWorld = true;
    }

    void LeaveBody(BodyEntry& b) {
        if (b.inWorld) world.removeRigidBody(&b.rigid);
        b.inWorld = false;
    }

    // The body sits where its collider's centre is, turned as the object.
    void PlaceBody(BodyEntry& b) {
        Transform& t = b.body->transform();
        b.placedAt = t.position();
        b.placedRot = t.rotation();
        Vec3 centre = b.shapeFrom ? b.shapeFrom->collider->WorldCenter() : b.placedAt;
        btTransform placement(ToBt(b.placedRot), ToBt(centre));
        b.rigid.setWorldTransform(placement);
        b.motion.current = placement;
    }

    // A transform the game changed since the last step moves the body there (a kinematic
    // body always follows; Bullet derives its velocity from the move).
    void FollowBody(BodyEntry& b) {
        const Transform& t = b.body->transform();
        if (t.position() == b.placedAt && t.rotation() == b.placedRot) return;
        PlaceBody(b);
        if (!b.applied.kinematic) {
            b.rigid.setInterpolationWorldTransform(b.rigid.getWorldTransform());
            b.rigid.activate(true);
        }
        world.updateSingleAabb(&b.rigid);
    }

    void ApplyMotionSettings(BodyEntry& b) {
        if (b.applied.kinematic) return;
        Rigidbody& r = *b.body;
        btVector3 g = r.useGravity ? ToBt(gravity) : btVector3(0, 0, 0);
        if (b.rigid.getGravity() != g) b.rigid.setGravity(g);
        b.rigid.setDamping(1 - std::exp(-std::max(r.drag, 0.0f)), kAngularDamping);
    }

    // --- after the step ---

    void WriteBack() {
        for (auto& b : bodies) {
            if (!b->inWorld || b->applied.kinematic || !b->rigid.isActive()) continue;
            Transform& t = b->body->transform();
            Vec3 offset{0};
            if (b->shapeFrom) offset = glm::inverse(t.rotation()) * (b->shapeFrom->collider->WorldCenter() - t.position());
            const btTransform& now = b->motion.current;
            Quat rotation = glm::normalize(FromBt(now.getRotation()));
            t.SetRotation(rotation);
            t.SetPosition(FromBt(now.getOrigin()) - rotation * offset);
            b->placedAt = t.position();
            b->placedRot = t.rotation();
        }
    }

    static void AfterSubStep(btDynamicsWorld* w, btScalar) {
        static_cast<Impl*>(w->getWorldUserInfo())->CollectOverlaps();
    }

    static bool Touching(const btPersistentManifold& m) {
        for (int i = 0; i < m.getNumContacts(); ++i)
            if (m.getContactPoint(i).getDistance() <= 0) return true;
        return false;
    }

    // Pairs with a trigger in them that touch now; the ones new since the last sub-step are entries.
    void CollectOverlaps() {
        std::set<std::pair<uint64_t, uint64_t>> now;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            if (a->hasContactResponse() && b->hasContactResponse()) continue;
            auto* ea = static_cast<ColliderEntry*>(a->getUserPointer());
            auto* eb = static_cast<ColliderEntry*>(b->getUserPointer());
            if (!ea || !eb || !Touching(*m)) continue;
            std::pair<uint64_t, uint64_t> key = std::minmax(ea->serial, eb->serial);
            if (now.insert(key).second && !overlapping.count(key)) entered.push_back({ea, eb});
        }
        overlapping.swap(now);
    }

    void SendTriggerEntries() {
        sending = std::move(entered);
        entered.clear();
        for (size_t i = 0; i < sending.size(); ++i) {
            Notify(i, true);
            Notify(i, false);
        }
        sending.clear();
    }

    // Tells every component of one side's object; rechecks after each call, as a handler may
    // switch objects off or end the scene.
    void Notify(size_t i, bool firstSide) {
        for (size_t k = 0;; ++k) {
            ColliderEntry* self = firstSide ? sending[i].a : sending[i].b;
            ColliderEntry* other = firstSide ? sending[i].b : sending[i].a;
            if (!self || !other) return;
            SceneObject& o = self->collider->object();
            if (!o.activeInHierarchy() || k >= o.components().size()) return;
            o.components()[k]->OnTriggerEnter(*other->collider);
        }
    }

    void Forget(ColliderEntry* e) {
        for (auto* list : {&entered, &sending})
            for (Entered& x : *list) {
                if (x.a == e) x.a = nullptr;
                if (x.b == e) x.b = nullptr;
            }
    }

    // --- ray casts ---

    // Far enough to cross everything in the world from this origin.
    float ReachFrom(Vec3 origin) const {
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        Vec3 a = FromBt(lo), b = FromBt(hi);
        Vec3 farthest = glm::max(glm::abs(a - origin), glm::abs(b - origin));
        return glm::length(farthest) + 1;
    }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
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
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->colliders) e->collider->entry_ = nullptr;
    for (auto& b : impl_->bodies) b->body->entry_ = nullptr;
}

void PhysicsWorld::PhysicsStep(float dt) {
    impl_->Sync();
    if (dt > 0) impl_->world.stepSimulation(dt, kMaxSubSteps, kStep);
    impl_->WriteBack();
    impl_->SendTriggerEntries();
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vec3 g) {
    impl_->gravity = g;
    for (auto& b : impl_->bodies) b->rigid.activate(true);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return impl_->Raycast(ray, hit, maxDistance);
}

// Entries know their place in their list, so removal swaps the last one into the gap.
template <class Entry> void RemoveAt(std::vector<std::unique_ptr<Entry>>& list, size_t i) {
    std::swap(list[i], list.back());
    list[i]->index = i;
    list.pop_back();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.entry_) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->serial = impl_->nextSerial++;
    entry->index = impl_->colliders.size();
    collider.entry_ = entry.get();
    impl_->colliders.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    for (auto& b : impl_->bodies)
        if (b->shapeFrom == e || b->applied.collider == e) {
            impl_->LeaveBody(*b);
            b->rigid.setCollisionShape(&impl_->noShape);
            b->rigid.setUserPointer(nullptr);
            b->shapeFrom = nullptr;
            b->applied = {};
        }
    impl_->Leave(*e);
    impl_->Forget(e);
    collider.entry_ = nullptr;
    RemoveAt(impl_->colliders, e->index);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.entry_) return;
    auto entry = std::make_unique<BodyEntry>(body, &impl_->noShape);
    entry->index = impl_->bodies.size();
    body.entry_ = entry.get();
    impl_->bodies.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyEntry* b = body.entry_;
    if (!b) return;
    impl_->LeaveBody(*b);
    if (b->shapeFrom) b->shapeFrom->carrier = nullptr;
    body.entry_ = nullptr;
    RemoveAt(impl_->bodies, b->index);
}

Vec3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
    return body.entry_ ? FromBt(body.entry_->rigid.getLinearVelocity()) : Vec3(0);
}

void PhysicsWorld::SetVelocityOf(Rigidbody& body, Vec3 velocity) {
    if (!body.entry_) return;
    body.entry_->rigid.setLinearVelocity(ToBt(velocity));
    body.entry_->rigid.activate(true);
}

// --- the facade ---

Vec3 Physics::gravity() { return Runtime::Get().system<PhysicsWorld>().gravity(); }
void Physics::SetGravity(Vec3 g) { Runtime::Get().system<PhysicsWorld>().SetGravity(g); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return Runtime::Get().system<PhysicsWorld>().Raycast(ray, hit, maxDistance);
}

bool Physics::RaycastFromScreen(const Camera& camera, Vec2 pixels, RaycastHit& hit, float maxDistance) {
    return Raycast(camera.ScreenPointToRay(pixels), hit, maxDistance);
}

}  // namespace platform
