// The physics world over Bullet. Every Bullet object lives in an entry owned here; the
// components only point at theirs. Before each step and each ray cast Sync() reconciles
// Bullet with the scene (who takes part, in which role, with which shape, where), because
// `enabled` and the transforms change without telling anyone. This file is the world's face;
// its insides are in physics_world_impl.h, with the syncing, trigger entries and ray casts in
// units of their own.
#include "platform/physics/physics.h"

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"

namespace platform {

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
