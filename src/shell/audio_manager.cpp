// See audio_manager.h.
#include "shell/audio_manager.h"

#include "core/sound_effects.h"
#include "persistence/save_main_variables.h"
#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

// Turns the sound table into audio sources and answers requests by name. Prepare has to run first:
// it fills the source pointers that the play and volume methods reach through Find, and an entry
// without one is passed over in silence. The static pointer links the registered effect callback
// to the current manager, and OnDestroy clears the two together.
AudioManager* AudioManager::instance = nullptr;

void AudioManager::Prepare() {
    instance = this;
    platform::Runtime::Get().MarkPersistent(&object());
    for (Sound& sound : sounds) {
        platform::AudioSource* source = object().AddComponent<platform::AudioSource>();
        source->SetClip(sound.clip);
        source->volume = sound.volume;
        source->pitch = sound.pitch;
        source->loop = sound.loop;
        sound.source = source;
    }
    // The callback captures nothing and reads the static pointer on each call, so it follows
    // whichever manager was prepared last.
    SetSoundEffectPlayer([](const std::string& name) {
        if (instance) instance->Play(name);
    });
    PlayMusic(kMusic);
    if (!MusicIsOn()) TurnOffMusic();
}

const Sound* AudioManager::Find(const std::string& name) const {
    for (const Sound& sound : sounds)
        if (sound.name == name) return &sound;
    return nullptr;
}

void AudioManager::PlayMusic(const std::string& name) {
    const Sound* music = Find(name);
    if (!music || !music->source) return;
    music->source->Play();
    music->source->SetVolume(MusicIsOn() ? music->volume : 0);
}

void AudioManager::Play(const std::string& name) {
    const Sound* sound = Find(name);
    if (sound && sound->source && SoundIsOn()) sound->source->Play();
}

void AudioManager::TurnOnMusic() {
    if (const Sound* music = Find(kMusic); music && music->source) music->source->SetVolume(music->volume);
}

void AudioManager::TurnOffMusic() {
    if (const Sound* music = Find(kMusic); music && music->source) music->source->SetVolume(0);
}

void AudioManager::OnDestroy() {
    // A manager that has been replaced must not clear the pointer and callback its successor has
    // set.
    if (instance != this) return;
    instance = nullptr;
    SetSoundEffectPlayer(nullptr);
}

REGISTER_COMPONENT(AudioManager, platform::Component, FIELD(sounds));

}  // namespace hollowmere
