// Random input for soak runs (`--monkey SEED`): taps, drags, two- and three-finger touches,
// back keys and screen resizes, drawn from one seeded generator, so a seed always gives the
// same run. Everything goes through the input system as a person's fingers would.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/input/input.h"

namespace platform {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : rng_(seed) {}

    struct Resize {
        int width = 0, height = 0;
    };
    // This frame's events for a screen of the given size; a resize it wants is returned.
    std::optional<Resize> Feed(InputSystem& input, int width, int height);

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 step;  // movement a frame
        int framesLeft;
    };
    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Vec2 Point(int width, int height);
    void StartGesture(InputSystem& input, int width, int height);
    void MoveFingers(InputSystem& input, int width, int height);

    std::mt19937 rng_;
    std::vector<Finger> fingers_;
    int nextFinger_ = 1;
    int backFramesLeft_ = 0;
};

}  // namespace platform
