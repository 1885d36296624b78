// The physics world: Bullet behind the platform's colliders and bodies, stepped in the
// frame's physics phase (fixed 1/60 s sub-steps) and answering ray casts. The scene is the
// truth for static and kinematic shapes: it is copied into Bullet before every step and
// every ray cast, so a shape moved by the game is hit at its new place in the same frame.
#pragma once

#include <limits>
#include <memory>

#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"

namespace platform {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // from the ray's origin
};

class PhysicsWorld : public Subsystem {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    // Enough sub-steps to cover the longest frame the clock reports.
    static constexpr int kMaxSubSteps = static_cast<int>(Clock::kMaxDelta / kStep + 0.5f);

    PhysicsWorld();
    ~PhysicsWorld() override;

    // Sub-steps Bullet, moves dynamic bodies' transforms, then sends trigger entries.
    void PhysicsStep(float dt) override;

    Vec3 gravity() const;
    void SetGravity(Vec3 g);
    // The closest enabled, non-trigger collider along the ray within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

    // Components register themselves when created and leave when destroyed.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    Vec3 VelocityOf(const Rigidbody& body) const;
    void SetVelocityOf(Rigidbody& body, Vec3 velocity);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The running game's physics.
struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static Vec3 gravity();
    static void SetGravity(Vec3 g);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // The ray from the camera through a screen point (pixels, origin bottom-left).
    static bool RaycastFromScreen(const Camera& camera, Vec2 pixels, RaycastHit& hit, float maxDistance = kInfinity);
};

}  // namespace platform
