// Named sound effects ("Footstep", "Off", a PlaySound action's name). Room code never holds
// the audio manager: it asks here, and the audio manager installs itself as the player when
// it is prepared. Until one is installed nothing sounds.
#pragma once

#include <functional>
#include <string>

namespace hollowmere {

using SoundEffectPlayer = std::function<void(const std::string& name)>;

void PlaySoundEffect(const std::string& name);
// Replaces the player (null removes it); tests install a recorder.
void SetSoundEffectPlayer(SoundEffectPlayer player);

}  // namespace hollowmere
