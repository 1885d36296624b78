// Reconciling Bullet with the scene, bodies: their shape, mass and kind, their placement both
// ways (the game moves a body's object; a step moves the object of a dynamic body).
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Gathers what the body should be now, for SyncBody to compare with what was last applied. A body
// without a collider gets the shared `noShape`, because Bullet needs a shape.
BodyConfig PhysicsWorld::Impl::ConfigFor(const BodyEntry& b) {
    BodyConfig c;
    c.collider = b.shapeFrom;
    c.shape = b.shapeFrom ? b.shapeFrom->shape.get() : &noShape;
    c.kinematic = b.body->isKinematic;
    c.trigger = b.shapeFrom && b.shapeFrom->collider->isTrigger;
    c.mass = b.body->effectiveMass();
    return c;
}

// A change of shape, collider, kind, trigger or mass takes the body out and adds it afresh;
// otherwise it only follows its object. A dynamic body keeps its velocities through a rejoin,
// while JoinBody zeroes a kinematic one's.
void PhysicsWorld::Impl::SyncBody(BodyEntry& b) {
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

void PhysicsWorld::Impl::JoinBody(BodyEntry& b, const BodyConfig& c) {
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
        // Without a real shape the inertia stays zero, which Bullet treats as a body that no
        // torque can turn.
        if (c.shape != &noShape) c.shape->calculateLocalInertia(c.mass, inertia);
        rb.setMassProps(c.mass, inertia);
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    SetCollisionFlag(rb, btCollisionObject::CF_KINEMATIC_OBJECT, c.kinematic);
    SetCollisionFlag(rb, btCollisionObject::CF_NO_CONTACT_RESPONSE, c.trigger);
    // Must be set before addRigidBody, which would otherwise give the body the world's gravity;
    // ApplyMotionSettings chooses it per body.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.updateInertiaTensor();
    PlaceBody(b);
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    world.addRigidBody(&rb, c.kinematic ? kKinematicGroup : kDynamicGroup, c.kinematic ? kKinematicMask : kDynamicMask);
    b.applied = c;
    b.inWorld = true;
}

void PhysicsWorld::Impl::LeaveBody(BodyEntry& b) {
    if (b.inWorld) world.removeRigidBody(&b.rigid);
    b.inWorld = false;
}

// The body sits where its collider's centre is, turned as the object.
void PhysicsWorld::Impl::PlaceBody(BodyEntry& b) {
    Transform& t = b.body->transform();
    // These record the object's placement, not the body's centre, as FollowBody compares them with
    // the object.
    b.placedAt = t.position();
    b.placedRot = t.rotation();
    Vec3 centre = b.shapeFrom ? b.shapeFrom->collider->WorldCenter() : b.placedAt;
    btTransform placement(ToBt(b.placedRot), ToBt(centre));
    b.rigid.setWorldTransform(placement);
    b.motion.current = placement;
}

// A transform the game changed since the last step moves the body there (a kinematic
// body always follows; Bullet derives its velocity from the move).
void PhysicsWorld::Impl::FollowBody(BodyEntry& b) {
    const Transform& t = b.body->transform();
    // Exact comparison works because PlaceBody and WriteBack store the very values the transform
    // returned, so a step's own result is not taken for a move by the game.
    if (t.position() == b.placedAt && t.rotation() == b.placedRot) return;
    PlaceBody(b);
    if (!b.applied.kinematic) {
        b.rigid.setInterpolationWorldTransform(b.rigid.getWorldTransform());
        // A sleeping body would otherwise hang at its new place.
        b.rigid.activate(true);
    }
    world.updateSingleAabb(&b.rigid);
}

void PhysicsWorld::Impl::ApplyMotionSettings(BodyEntry& b) {
    if (b.applied.kinematic) return;
    Rigidbody& r = *b.body;
    btVector3 g = r.useGravity ? ToBt(gravity) : btVector3(0, 0, 0);
    if (b.rigid.getGravity() != g) b.rigid.setGravity(g);
    // Bullet scales velocity by (1 - damping)^dt, so this form gives exp(-drag * dt). Drag 1 makes
    // damping about 0.632, leaving about 0.607 of the speed after half a second. Negative drag
    // counts as 0.
    b.rigid.setDamping(1 - std::exp(-std::max(r.drag, 0.0f)), kAngularDamping);
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& b : bodies) {
        // Kinematic bodies are led by their objects, and sleeping ones have not moved.
        if (!b->inWorld || b->applied.kinematic || !b->rigid.isActive()) continue;
        Transform& t = b->body->transform();
        Vec3 offset{0};
        // The centre's offset in the object's own axes, taken before the rotation changes. With
        // offset (0, 0.5, 0) and a new rotation of 90 degrees about z, it turns to (-0.5, 0, 0),
        // so the object lands 0.5 to the right of the body's centre.
        if (b->shapeFrom) offset = glm::inverse(t.rotation()) * (b->shapeFrom->collider->WorldCenter() - t.position());
        const btTransform& now = b->motion.current;
        Quat rotation = glm::normalize(FromBt(now.getRotation()));
        t.SetRotation(rotation);
        t.SetPosition(FromBt(now.getOrigin()) - rotation * offset);
        b->placedAt = t.position();
        b->placedRot = t.rotation();
    }
}

}  // namespace platform
