// Reconciling Bullet with the scene before each step and ray cast, colliders first: which
// role each takes (off, static, trigger, rider, a body's shape), with which shape, where.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"

namespace platform {

void PhysicsWorld::Impl::Sync() {
    ChooseBodyShapes();
    for (auto& e : colliders) SyncCollider(*e);
    for (auto& b : bodies) SyncBody(*b);
    retiredShapes.clear();
}

// A body takes its object's first enabled collider; a second body on one object is ignored.
void PhysicsWorld::Impl::ChooseBodyShapes() {
    bodyObjects.clear();
    for (auto& e : colliders) e->carrier = nullptr;
    for (auto& b : bodies) {
        b->shapeFrom = nullptr;
        SceneObject& o = b->body->object();
        b->active = b->body->isActiveAndEnabled() && AddBodyObject(o);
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

// False when the object carries a body already (a second body on it is left out).
bool PhysicsWorld::Impl::AddBodyObject(const SceneObject& o) {
    auto at = std::lower_bound(bodyObjects.begin(), bodyObjects.end(), &o);
    if (at != bodyObjects.end() && *at == &o) return false;
    bodyObjects.insert(at, &o);
    return true;
}

bool PhysicsWorld::Impl::RidesOnBody(const SceneObject& o) const {
    if (bodyObjects.empty()) return false;
    for (const Transform* t = &o.transform; t; t = t->parent())
        if (std::binary_search(bodyObjects.begin(), bodyObjects.end(), &t->object())) return true;
    return false;
}

ColliderRole PhysicsWorld::Impl::WantedRole(const ColliderEntry& e) const {
    const Collider& c = *e.collider;
    if (!c.isActiveAndEnabled()) return ColliderRole::Off;
    if (e.carrier) return ColliderRole::Body;
    if (RidesOnBody(c.object())) return ColliderRole::Rider;
    return c.isTrigger ? ColliderRole::Trigger : ColliderRole::Static;
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& e) {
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
bool PhysicsWorld::Impl::Reshape(ColliderEntry& e) {
    ColliderShape key = e.collider->ScaledShape();
    if (e.shape && key == e.shapeKey) return false;
    if (e.shape) retiredShapes.push_back(std::move(e.shape));
    e.shape = MakeShape(key);
    e.shapeKey = key;
    return true;
}

void PhysicsWorld::Impl::Join(ColliderEntry& e, ColliderRole role) {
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

void PhysicsWorld::Impl::Leave(ColliderEntry& e) {
    if (e.role != ColliderRole::Off && e.role != ColliderRole::Body) world.removeCollisionObject(&e.object);
    e.role = ColliderRole::Off;
}

void PhysicsWorld::Impl::Place(ColliderEntry& e) {
    e.placedAt = e.collider->WorldCenter();
    e.placedRot = e.collider->transform().rotation();
    e.object.setWorldTransform(btTransform(ToBt(e.placedRot), ToBt(e.placedAt)));
}

void PhysicsWorld::Impl::Follow(ColliderEntry& e) {
    SetCollisionFlag(e.object, btCollisionObject::CF_NO_CONTACT_RESPONSE, e.collider->isTrigger);
    if (e.collider->WorldCenter() == e.placedAt && e.collider->transform().rotation() == e.placedRot) return;
    Place(e);
    world.updateSingleAabb(&e.object);
}

}  // namespace platform
