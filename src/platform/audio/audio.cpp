// The mixer device, channels and audio sources; see audio.h. Mixer chunks point into the
// clips' sample buffers (no copy), so the subsystem keeps each clip alive while its chunk
// exists and frees every chunk before closing the device.
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/app/services.h"

namespace platform {

namespace {

// Plays audio clips through the SDL mixer, or follows them by the game clock when no device can be
// had. A source takes a channel number on its first Play with a clip and keeps it until it is
// destroyed; the subsystem opens the device when it is first needed, wraps the clip's samples in a
// chunk and starts that channel. The open state is shared by all sources and decides whether calls
// reach the mixer. Channel numbers are handed out even before the device opens, so mixer calls
// first make sure that the channel has been allocated.
bool gForceNoDevice = false;
constexpr int kInitialChannels = 16;

// Halfway gives 0.5 * 128 = 64. The clamp matters below zero, because Mix_Volume treats a negative
// volume as a query and would leave the old one in place.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Why the game will run silent, or "" if a device may be tried.
std::string ReasonForSilence() {
    if (gForceNoDevice) return "sound is switched off";
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) return "the dummy audio driver is selected";
    return "";
}

}  // namespace

struct Audio::Impl {
    // Silent is final: Open() runs only from Untried, so a failed open is not tried again on each
    // sound.
    enum class State { Untried, Open, Silent } state = State::Untried;
    int allocated = 0;
    int nextChannel = 0;
    std::vector<int> freeChannels;
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        AudioClipRef clip;  // owns the samples the chunk points into
    };
    // Keyed by the address of the sample vector, so each pitch of a clip has its own chunk. The
    // clip reference in the entry keeps that vector alive, so its address cannot be reused by
    // other samples while the entry exists.
    std::map<const std::vector<int16_t>*, Chunk> chunks;

    bool Open();
    void Close();
    Mix_Chunk* ChunkFor(const AudioClipRef& clip, float pitch);
    void EnsureChannels(int count);
};

bool Audio::Impl::Open() {
    std::string reason = ReasonForSilence();
    if (reason.empty() && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) reason = std::string("no audio: ") + SDL_GetError();
    // The final 0 allows no change of format, so the mixer keeps taking samples exactly as the
    // clips store them, whatever the hardware wants.
    if (reason.empty() &&
        Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
        reason = std::string("the audio device did not open: ") + Mix_GetError();
        // Undone here because Close() acts only on a device that did open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!reason.empty()) {
        Log("audio: " + reason + "; the game runs silent");
        state = State::Silent;
        return false;
    }
    state = State::Open;
    EnsureChannels(kInitialChannels);
    return true;
}

void Audio::Impl::Close() {
    if (state != State::Open) return;
    // Playback must stop before the chunks go, since the mixer reads their samples while it plays.
    Mix_HaltChannel(-1);
    // A quick-loaded chunk does not own its samples, so this frees only the chunk itself; the
    // samples are released with the clip references in clear().
    for (auto& [samples, entry] : chunks) Mix_FreeChunk(entry.chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Untried;
}

void Audio::Impl::EnsureChannels(int count) {
    if (count <= allocated) return;
    // Growth at least doubles: 16 channels become 32 when a 17th is needed, so a run of new
    // sources rarely reallocates.
    allocated = std::max(count, allocated * 2);
    Mix_AllocateChannels(allocated);
}

Mix_Chunk* Audio::Impl::ChunkFor(const AudioClipRef& clip, float pitch) {
    const std::vector<int16_t>& samples = clip->Samples(pitch);
    if (samples.empty()) return nullptr;
    auto it = chunks.find(&samples);
    if (it != chunks.end()) return it->second.chunk;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    if (!chunk) {
        Log(std::string("audio: cannot queue '") + clip->name() + "': " + Mix_GetError());
        return nullptr;
    }
    chunks[&samples] = Chunk{chunk, clip};
    return chunk;
}

// --- the subsystem ---

Audio::Audio() : impl_(std::make_unique<Impl>()) {}
Audio::~Audio() { impl_->Close(); }

Audio& Audio::Get() { return Runtime::Get().system<Audio>(); }
void Audio::ForceNoDevice(bool on) { gForceNoDevice = on; }

// The first call may open the device, so it can be slow; later calls only compare the state.
bool Audio::deviceReady() {
    if (impl_->state == Impl::State::Untried) return impl_->Open();
    return impl_->state == Impl::State::Open;
}

// Reuses the channel released last before counting up. While the device is not open only the
// number is reserved, and Play() allocates it later.
int Audio::AcquireChannel() {
    int channel;
    if (!impl_->freeChannels.empty()) {
        channel = impl_->freeChannels.back();
        impl_->freeChannels.pop_back();
    } else {
        channel = impl_->nextChannel++;
    }
    if (impl_->state == Impl::State::Open) impl_->EnsureChannels(channel + 1);
    return channel;
}

void Audio::ReleaseChannel(int channel) {
    if (channel < 0) return;
    // Silenced before it is offered again, so the next owner does not start with this source's
    // sound.
    Stop(channel);
    impl_->freeChannels.push_back(channel);
}

void Audio::Play(int channel, const AudioClipRef& clip, float pitch, bool loop, float volume) {
    if (channel < 0 || !clip || !deviceReady()) return;
    impl_->EnsureChannels(channel + 1);
    Mix_Chunk* chunk = impl_->ChunkFor(clip, pitch);
    if (!chunk) return;
    Mix_HaltChannel(channel);
    // The volume belongs to the channel and outlasts a sound, so it is set on each start, before
    // the first sample is heard.
    Mix_Volume(channel, MixerVolume(volume));
    // The mixer counts extra repeats: -1 repeats without end and 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log(std::string("audio: cannot play '") + clip->name() + "': " + Mix_GetError());
}

void Audio::Stop(int channel) {
    // A channel number can exist before the mixer has allocated it, hence the check against the
    // allocated count.
    if (channel >= 0 && impl_->state == Impl::State::Open && channel < impl_->allocated) Mix_HaltChannel(channel);
}

void Audio::SetVolume(int channel, float volume) {
    if (channel >= 0 && impl_->state == Impl::State::Open && channel < impl_->allocated)
        Mix_Volume(channel, MixerVolume(volume));
}

bool Audio::ChannelPlaying(int channel) {
    return channel >= 0 && impl_->state == Impl::State::Open && channel < impl_->allocated && Mix_Playing(channel) != 0;
}

// --- sources ---

void AudioSource::Play() {
    ++playCount_;
    // Without a clip the call is still counted, but the source does not count as playing.
    playing_ = clip != nullptr;
    startedAt_ = Time::time();
    if (!clip) return;
    Audio& audio = Audio::Get();
    if (channel_ < 0) channel_ = audio.AcquireChannel();
    audio.Play(channel_, clip, pitch, loop, volume);
}

void AudioSource::Stop() {
    playing_ = false;
    if (channel_ >= 0)
        if (Audio* audio = Runtime::Get().findSystem<Audio>()) audio->Stop(channel_);
}

// The flag stays set when a sound runs out, so the end is worked out here: from the mixer when
// there is a device, otherwise from the clock. A 3 s clip at pitch 2 then plays for 1.5 s, and a
// looping one until it is stopped.
bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    Audio* audio = Runtime::Get().findSystem<Audio>();
    if (audio && audio->deviceReady()) return audio->ChannelPlaying(channel_);
    return loop || Time::time() - startedAt_ < clip->DurationAt(pitch);
}

double AudioSource::playbackTime() const {
    if (!isPlaying()) return 0;
    // Game time is scaled by the pitch to give a place in the recording: 2 s after starting a 3 s
    // clip at pitch 2, elapsed is 4, which a loop wraps to 1.
    double elapsed = (Time::time() - startedAt_) * AudioClip::PlayablePitch(pitch);
    return loop && clip->duration() > 0 ? std::fmod(elapsed, clip->duration()) : elapsed;
}

void AudioSource::SetVolume(float v) {
    // The clamped value is stored too, so the next Play() uses it even if no channel exists yet.
    volume = std::clamp(v, 0.0f, 1.0f);
    if (channel_ >= 0)
        if (Audio* audio = Runtime::Get().findSystem<Audio>()) audio->SetVolume(channel_, volume);
}

void AudioSource::OnCreate() {
    if (playOnCreate) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (channel_ >= 0)
        if (Audio* audio = Runtime::Get().findSystem<Audio>()) audio->ReleaseChannel(channel_);
    // Forgetting the number keeps a second call from releasing a channel that may have a new
    // owner.
    channel_ = -1;
}

REGISTER_COMPONENT(AudioSource, Component, FIELD(clip), FIELD(volume), FIELD(pitch), FIELD(loop),
                   FIELD(playOnCreate));

}  // namespace platform
