// Rigidbody: the component side. Forces are turned into velocity changes at once, using
// this frame's duration, so a force added in any frame counts however Bullet sub-steps.
#include "platform/physics/rigidbody.h"

#include "platform/scene/clock.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace platform {

// Registers the component with the physics world on creation and forwards velocity reads and
// writes to the body held there. Both OnDestroy and the destructor may remove it; the world clears
// entry_ on removal, so the destructor then leaves the runtime alone.
Rigidbody::~Rigidbody() {
    if (entry_ && Runtime::Exists())
        if (auto* world = Runtime::Get().findSystem<PhysicsWorld>()) world->Remove(*this);
}

void Rigidbody::OnCreate() { Runtime::Get().system<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDestroy() {
    if (auto* world = Runtime::Get().findSystem<PhysicsWorld>()) world->Remove(*this);
}

Vec3 Rigidbody::velocity() const {
    auto* world = Runtime::Get().findSystem<PhysicsWorld>();
    return world ? world->VelocityOf(*this) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 v) {
    if (isKinematic) return;
    if (auto* world = Runtime::Get().findSystem<PhysicsWorld>()) world->SetVelocityOf(*this, v);
}

// With mass 2, a force of 10 and a 0.02 s frame, Force adds 0.1 m/s, while Impulse adds 5 whatever
// the frame's length.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    float dt = Time::deltaTime();
    Vec3 change{0};
    switch (mode) {
        case ForceMode::Force: change = force * dt / effectiveMass(); break;
        case ForceMode::Acceleration: change = force * dt; break;
        case ForceMode::Impulse: change = force / effectiveMass(); break;
        case ForceMode::VelocityChange: change = force; break;
    }
    // Adding to the current velocity lets several forces in one frame accumulate; a kinematic body
    // ignores the result.
    SetVelocity(velocity() + change);
}

REGISTER_COMPONENT(Rigidbody, Component, FIELD(mass), FIELD(isKinematic), FIELD(useGravity), FIELD(drag));

}  // namespace platform
