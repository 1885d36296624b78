// Sound: the Audio subsystem (mixer device opened on the first Play, one channel per source)
// and AudioSource. Without a device (none, dummy driver, failed open, ForceNoDevice) the game
// runs silent and sources keep time by the game clock: isPlaying() holds for the clip's length.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"

namespace platform {

class Audio : public Subsystem {
public:
    Audio();
    ~Audio() override;

    static Audio& Get();
    // Acts as if no device could be opened (tests, a mute switch); only before the first Play.
    static void ForceNoDevice(bool on);

    // Opens the device on the first call; false while the game runs silent.
    bool deviceReady();

    // Channels, one per source.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    void Play(int channel, const AudioClipRef& clip, float pitch, bool loop, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    // Whether the mixer is still playing the channel (false without a device).
    bool ChannelPlaying(int channel);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // 1 = as recorded; 2 = an octave up and twice as fast
    bool loop = false;
    bool playOnCreate = false;

    // From the start; a source already playing starts over.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Takes effect at once, also while playing.
    void SetVolume(float v);
    void SetClip(AudioClipRef c) { clip = std::move(c); }

    // Times Play() was called, heard or not.
    int playCount() const { return playCount_; }
    // Where playback is in the clip, in seconds of the recording (wrapping when looping); 0 when
    // not playing. Counted by the game clock.
    double playbackTime() const;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int channel_ = -1;
    int playCount_ = 0;
    double startedAt_ = 0;
    bool playing_ = false;  // started and neither stopped nor finished
};

}  // namespace platform
