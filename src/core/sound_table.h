// The names of the game's sounds, as the audio manager's table in the boot scene lists them,
// for level data that plays a sound by name: FIELD(soundName).Check(KnownSound) makes a name
// the table lacks a load error instead of a silent nothing in play.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class LoadContext;
}

namespace hollowmere {

// The boot scene's sound names in table order, read from the first resource folder that has
// the boot scene (the game's own assets when none has); empty when none can be read.
const std::vector<std::string>& GameSoundNames();

// What is wrong with a sound name in level data, or nothing when the table has it.
std::optional<std::string> KnownSound(const std::string& name, const platform::LoadContext& ctx);

}  // namespace hollowmere
