// A simulated body on a scene object. It takes the shape of the first enabled collider on
// its own object; other colliders on that object or below it ride along for ray casts only.
// Dynamic bodies move their transform after each physics step; kinematic ones follow it.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

struct BodyEntry;

enum class ForceMode {
    Force,          // newtons, spread over this frame: dv = F * dt / m
    Acceleration,   // m/s², spread over this frame, mass ignored
    Impulse,        // newton-seconds, at once: dv = J / m
    VelocityChange  // m/s, at once, mass ignored
};

class Rigidbody : public Component {
public:
    // Masses below this are raised to it: a weightless dynamic body is not a thing.
    static constexpr float kMinimumMass = 1e-4f;

    ~Rigidbody() override;

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;  // speed decays as exp(-drag * t)

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);  // ignored while kinematic
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Switching to dynamic keeps the velocity set meanwhile; switching to kinematic stops the body.
    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    float effectiveMass() const { return mass < kMinimumMass ? kMinimumMass : mass; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    BodyEntry* entry_ = nullptr;  // owned by the physics world while registered
};

}  // namespace platform
