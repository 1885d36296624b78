// Random input for soak runs (`--monkey SEED`): taps, drags, two- and three-finger touches,
// back keys and screen resizes, drawn from one seeded generator, so a seed always gives the
// same run. Everything goes through the input system as a person's fingers would.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace platform {

// Where a monkey run goes besides where its taps lead: every so many frames it starts the next
// leg, and a while into the leg it may take the leg's later step (the game's legs choose a level
// to play and, later, end it, so the panels that follow a finished level are met too). Both
// steps go on the input tape under the leg's name, so a replay takes them on the same frames.
struct MonkeyLeg {
    std::string name;             // unique; "<name>" and "<name>: later" are the tape's entries
    std::function<void()> enter;  // opens the leg's scene (with LoadScene)
    std::function<void()> later;  // may be empty
};

// One leg per scene under the assets' Scenes folder, in name order.
std::vector<MonkeyLeg> SceneLegs();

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
