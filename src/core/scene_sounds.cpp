// Named effects played from the scene's own sources; see scene_sounds.h.
#include "core/scene_sounds.h"

#include "core/sound_effects.h"
#include "platform/audio/audio.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {
SceneSounds* installed = nullptr;
}

void SceneSounds::Play(const std::string& name) {
    for (platform::AudioSource* source : sources)
        if (source && source->object().name == name) {
            source->Play();
            return;
        }
}

void SceneSounds::OnCreate() {
    installed = this;
    SetSoundEffectPlayer([this](const std::string& name) { Play(name); });
}

// Leaves the player alone when another scene's sounds have taken over since.
void SceneSounds::OnDestroy() {
    if (installed != this) return;
    installed = nullptr;
    SetSoundEffectPlayer(nullptr);
}

REGISTER_COMPONENT(SceneSounds, platform::Component, FIELD(sources));

}  // namespace hollowmere
