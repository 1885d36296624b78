// WAV decoding, conversion to the mixer's format, and resampling for pitch; see audio_clip.h.
#include "platform/audio/audio_clip.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/scene/resources.h"
#include "platform/app/services.h"

namespace platform {

namespace {

// Turns WAV files into clips of interleaved 16-bit stereo and makes the variants needed for other
// pitches. Load() looks in this shared cache first, then finds, decodes and stores the file; scene
// files reach it through the field codec. Samples() resamples a clip the first time a pitch is
// asked for and afterwards returns the same vector, whose address the audio subsystem uses as a
// key.
std::unordered_map<std::string, AudioClipRef>& Cache() {
    static std::unordered_map<std::string, AudioClipRef> cache;
    return cache;
}

// Decodes a WAV file and converts it to 16-bit stereo at the mixer's rate; empty on failure.
std::vector<int16_t> DecodeWav(const std::string& file) {
    SDL_AudioSpec loaded;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &loaded, &data, &length)) {
        Log("audio: cannot read " + file + ": " + SDL_GetError());
        return {};
    }
    SDL_AudioCVT cvt;
    // The result is negative on failure, 0 when the file already has the wanted format, and
    // positive when a conversion must run.
    int built = SDL_BuildAudioCVT(&cvt, loaded.format, loaded.channels, loaded.freq, AUDIO_S16SYS,
                                  AudioClip::kChannels, AudioClip::kSampleRate);
    if (built < 0) {
        Log("audio: cannot convert " + file + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return {};
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // file's length.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log("audio: cannot convert " + file + ": " + SDL_GetError());
        return {};
    }
    // The converted length is meaningful only if a conversion ran; otherwise the loaded length
    // stands.
    size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    // Drops a trailing half frame, so that left and right stay paired.
    samples.resize(samples.size() - samples.size() % AudioClip::kChannels);
    return samples;
}

// Linear interpolation between neighbouring frames, channel by channel.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, float pitch) {
    const size_t channels = AudioClip::kChannels;
    size_t frames = in.size() / channels;
    if (frames == 0) return {};
    // Five frames at pitch 2 give ceil(2.5) = 3, read at positions 0, 2 and 4. At pitch 0.5 they
    // give 10, read from 0 to 4.5.
    size_t outFrames = std::max<size_t>(1, static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch)));
    std::vector<int16_t> out(outFrames * channels);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        size_t a = std::min(frames - 1, static_cast<size_t>(at));
        // Past the last frame both neighbours are that frame, so position 4.5 of five frames
        // repeats frame 4 instead of reading beyond the end.
        size_t b = std::min(frames - 1, a + 1);
        double t = at - static_cast<double>(a);
        for (size_t c = 0; c < channels; ++c) {
            double mixed = in[a * channels + c] + (in[b * channels + c] - in[a * channels + c]) * t;
            out[i * channels + c] = static_cast<int16_t>(std::lround(mixed));
        }
    }
    return out;
}

}  // namespace

// The lower bound also keeps the divisions by pitch away from zero: a pitch of 0 becomes 0.05.
// Rounding limits how many variants a sliding pitch can create.
float AudioClip::PlayablePitch(float pitch) {
    return std::round(std::clamp(pitch, 0.05f, 20.0f) * 1000.0f) / 1000.0f;
}

// Callers asking for the same path share one clip. Failures are not stored, so a later call
// searches and decodes again.
AudioClipRef AudioClip::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string file = Resources::Find(resourcePath, {".wav"});
    if (file.empty()) return nullptr;
    std::vector<int16_t> samples = DecodeWav(file);
    if (samples.empty()) return nullptr;
    AudioClipRef clip = FromSamples(std::move(samples), resourcePath);
    cache[resourcePath] = clip;
    return clip;
}

AudioClipRef AudioClip::FromSamples(std::vector<int16_t> interleaved, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    // An odd count loses its last sample: five become four, which is two whole frames.
    interleaved.resize(interleaved.size() - interleaved.size() % kChannels);
    clip->samples_ = std::move(interleaved);
    clip->name_ = std::move(name);
    return clip;
}

// Clips still referenced elsewhere live on; a later Load() of their path makes a separate clip.
void AudioClip::ClearCache() { Cache().clear(); }

// The reference stays valid as long as the clip, because map entries do not move when others are
// added.
const std::vector<int16_t>& AudioClip::Samples(float pitch) {
    // Whole thousandths make a dependable key where floats would not: 1.0004 becomes 1000 and gets
    // the original samples without a copy.
    int key = static_cast<int>(std::lround(PlayablePitch(pitch) * 1000.0f));
    if (key == 1000) return samples_;
    auto it = resampled_.find(key);
    if (it == resampled_.end()) it = resampled_.emplace(key, Resample(samples_, static_cast<float>(key) / 1000.0f)).first;
    return it->second;
}

// The old clip is dropped first, so null or an empty path leaves none without an error. Only a
// path that was given and did not load is reported as missing.
void FieldCodec<AudioClipRef>::Read(const Json& j, AudioClipRef& out, LoadContext& ctx) {
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail("expected a sound's resource path (string) or null, got " + ShownValue(j));
    std::string path = j.get<std::string>();
    if (path.empty()) return;
    out = AudioClip::Load(path);
    if (!out) ctx.Fail("no sound '" + path + "' (looked for " + path + ".wav under the asset folders)");
}

}  // namespace platform
