// Particle simulation; see particles.h. Random numbers come straight from mt19937's output
// (not std distributions, whose results differ between standard libraries), so the stream
// is the same on every platform.
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
// Moves, ages and emits particles for each emitter, and keeps a roster of the created emitters.
// Update passes the frame's time to Simulate, which advances the live particles, drops the expired
// ones and then calls Emit for those newly due. Emit seeds the generator once and draws directions
// from it, so the results depend on the seed and on the order of the draws. The roster holds plain
// pointers, which the destructor takes out.
std::vector<ParticleEmitter*>& Roster() {
    static std::vector<ParticleEmitter*> roster;
    return roster;
}
constexpr float kPi = 3.14159265358979f;
}  // namespace

Color Particle::CurrentColor() const {
    // Fades linearly: at age 0.5 of a lifetime of 2, alpha is scaled by 0.75. A lifetime of 0
    // gives full transparency instead of a division by zero.
    float left = lifetime > 0 ? std::clamp(1 - age / lifetime, 0.0f, 1.0f) : 0;
    return {color.r, color.g, color.b, color.a * left};
}

ParticleEmitter::~ParticleEmitter() {
    auto& r = Roster();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void ParticleEmitter::OnCreate() {
    Roster().push_back(this);
    playing_ = playOnCreate;
}

const std::vector<ParticleEmitter*>& ParticleEmitter::All() { return Roster(); }

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Simulate(float dt) {
    // Runs before emission, so a new particle spends its first step at the emitter with age 0.
    // Velocity changes before position, so gravity already counts in the same step.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) {
        // Drops the owed fraction, so a later Play starts counting from zero.
        pending_ = 0;
        return;
    }
    // Carries fractions between steps: a rate of 20 over 0.08 s owes 1.6, so one is born and 0.6
    // waits.
    pending_ += rate * dt;
    while (pending_ >= 1) {
        pending_ -= 1;
        // A particle due while the emitter is full is dropped, not postponed, so no burst follows
        // when room appears.
        if (static_cast<int>(particles_.size()) < maxParticles) Emit();
    }
}

void ParticleEmitter::Emit() {
    if (!seeded_) {
        rng_.seed(static_cast<std::uint32_t>(seed));
        seeded_ = true;
    }
    Particle p;
    p.position = transform().position();
    p.velocity = RandomDirection() * speed;
    p.color = startColor;
    p.lifetime = lifetime;
    p.size = size;
    particles_.push_back(p);
}

// Keeps the top 24 of 32 bits, which a float holds exactly, and divides by 2^24. The result lies
// in [0, 1) and cannot round up to 1.
float ParticleEmitter::Random01() { return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f); }

// Uniform over the cap of the cone around the object's up axis.
Vec3 ParticleEmitter::RandomDirection() {
    float cosMax = std::cos(std::clamp(spread, 0.0f, 180.0f) * kPi / 180);
    // Equal steps in cosine cover equal areas of the sphere, so directions do not crowd around the
    // axis. A spread of 60 gives cosines from 0.5 to 1, and 180 covers the whole sphere.
    float cosTheta = 1 - Random01() * (1 - cosMax);
    // Rounding could push the difference just below zero, and the square root would then be NaN.
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = 2 * kPi * Random01();
    Vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    return transform().rotation() * local;
}

REGISTER_COMPONENT(ParticleEmitter, Component, FIELD(startColor), FIELD(rate), FIELD(lifetime), FIELD(speed),
                   FIELD(size), FIELD(spread), FIELD(gravity), FIELD(maxParticles), FIELD(seed), FIELD(playOnCreate),
                   OPERATION(Play), OPERATION(Stop), OPERATION(Clear));

}  // namespace platform
