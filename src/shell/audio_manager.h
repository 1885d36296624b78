// The game's music and named sound effects, from one table in the boot scene. Every entry gets
// an audio source of its own when the manager is prepared, so different sounds overlap and a
// sound asked for again restarts. Lookups take the first entry of a name, in table order.
//
// The switches live in the progress store: sound off means Play does nothing (a sound already
// sounding is not cut); music off means the music keeps running at volume 0, so switching it
// on again lets it be heard from wherever it has got to.
//
// Room code and panels never hold the manager: they call PlaySoundEffect (core/sound_effects.h),
// which reaches the manager once it is prepared.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace platform {
class AudioSource;
}

namespace hollowmere {

struct Sound {
    std::string name;  // exact, case-sensitive
    platform::AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    platform::AudioSource* source = nullptr;  // runtime, made by Prepare
};
REGISTER_RECORD(Sound, FIELD(name), FIELD(clip), FIELD(volume), FIELD(pitch), FIELD(loop))

class AudioManager : public platform::Component {
public:
    static AudioManager* instance;
    static constexpr const char* kMusic = "Theme";

    std::vector<Sound> sounds;

    // Sets `instance`, survives scene loads, makes one source per entry and starts the music.
    void Prepare();
    // From the start; heard only while music is on.
    void PlayMusic(const std::string& name);
    // From the start, if sound is on. An unknown name plays nothing.
    void Play(const std::string& name);
    void TurnOnMusic();
    void TurnOffMusic();

    // The first entry of that name, or null.
    const Sound* Find(const std::string& name) const;

    void OnDestroy() override;
};

}  // namespace hollowmere
