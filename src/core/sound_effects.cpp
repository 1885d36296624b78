// The one installed sound player; see sound_effects.h.
#include "core/sound_effects.h"

#include <utility>

namespace hollowmere {

namespace {
SoundEffectPlayer& Player() {
    static SoundEffectPlayer player;
    return player;
}
}  // namespace

void PlaySoundEffect(const std::string& name) {
    if (Player()) Player()(name);
}

void SetSoundEffectPlayer(SoundEffectPlayer player) { Player() = std::move(player); }

}  // namespace hollowmere
