// A particle emitter: soft round billboards that fly out of the object along its up axis
// (within `spread` degrees), live `lifetime` seconds and fade out. Particles move in world
// space, so moving the emitter leaves its old ones behind. The random stream is seeded, so
// a run with the same frames gives the same particles.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;

    // Colour with the fade applied: full at birth, transparent at the end of its life.
    Color CurrentColor() const;
};

class ParticleEmitter : public Component {
public:
    Color startColor{1, 1, 1, 1};
    float rate = 20;        // particles per second while playing
    float lifetime = 1.5f;  // seconds
    float speed = 1;        // units per second at birth
    float size = 0.1f;      // billboard edge, world units
    float spread = 20;      // half-angle of the emission cone, degrees
    float gravity = 0;      // downward acceleration, units per second squared
    int maxParticles = 500;
    int seed = 1;  // read when the first particle is born
    bool playOnCreate = true;

    ~ParticleEmitter() override;
    void OnCreate() override;
    void Update() override;

    void Play() { playing_ = true; }
    // Stops emitting; particles already out live their lives.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Colours the particles born from now on.
    void SetStartColor(Color color) { startColor = color; }
    // Removes every live particle.
    void Clear() { particles_.clear(); }

    // Advances the particles by dt seconds (Update does it with the frame's time).
    void Simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }

    static const std::vector<ParticleEmitter*>& All();

private:
    void Emit();
    float Random01();
    Vec3 RandomDirection();

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    float pending_ = 0;  // fractional particles owed to the next frame
    bool playing_ = false;
    bool seeded_ = false;  // the stream starts from `seed` at the first particle
};

}  // namespace platform
