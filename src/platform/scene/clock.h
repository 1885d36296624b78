// The frame clock: game time since start, the last frame's duration, the target rate.
// In fixed-step mode (tests, scripted runs) every frame lasts exactly one step, 1/60 s unless
// a test asks for another rate.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Longest frame the game ever sees; a stall does not teleport motions.
    static constexpr float kMaxDelta = 0.1f;

    void SetFixedStep(bool on, float step = kFixedStep) {
        fixedStep_ = on;
        step_ = step;
    }
    float step() const { return step_; }
    bool fixedStep() const { return fixedStep_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

    // Advances to the next frame; realSeconds is a monotonic wall clock reading.
    void BeginFrame(double realSeconds);

    double time() const { return time_; }
    float deltaTime() const { return delta_; }
    uint64_t frameCount() const { return frame_; }

private:
    bool fixedStep_ = false;
    float step_ = kFixedStep;
    int targetFrameRate_ = 60;
    double time_ = 0;
    float delta_ = 0;
    uint64_t frame_ = 0;
    double lastReal_ = -1;
};

// The running game's clock, for game code.
struct Time {
    static double time();
    static float deltaTime();
    static uint64_t frameCount();
};

}  // namespace platform
