// The sound effects a scene carries as its own audio sources, each named by its object
// ("Click", "Menu", "Footstep"...). While it lives it is the game's sound player: a named
// effect plays its source from the start. The long-lived audio manager replaces it later.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class AudioSource;
}

namespace hollowmere {

class SceneSounds : public platform::Component {
public:
    std::vector<platform::AudioSource*> sources;

    // Plays the source whose object bears the name; an unknown name plays nothing.
    void Play(const std::string& name);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace hollowmere
