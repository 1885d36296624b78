// The game's sound effects and music, each synthesised from scratch into a float buffer.
// Every buffer comes back peak-normalised; one-shots start and end at silence, while the
// theme is a loop whose last sample leads straight back into its first.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace hm::assetgen {

struct NamedSound {
    std::string name;  // file stem under Sounds/
    Buffer samples;
};

std::vector<NamedSound> synthesiseSounds();

// The looping background music, built on a circular buffer so note tails and echoes
// that run past the end land at the start.
Buffer synthesiseTheme();

}  // namespace hm::assetgen
