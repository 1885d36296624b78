// Sound: the Audio subsystem (the mixer device, opened lazily on the first Play) and the
// AudioSource component. Every source plays on a mixer channel of its own, so different
// sounds overlap. When no device can be had (none present, the dummy driver, an open that
// fails, or ForceNoDevice) the game runs on silent and sources keep their state by game
// time: isPlaying() holds for the clip's length, so logic and tests see the same story.
#pragma once

#include <memory>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/runtime.h"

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
    // Game seconds into the clip since the last Play (wrapping when looping); 0 when stopped.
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
