// An audio clip: samples in the mixer's format (16-bit stereo, 44.1 kHz) decoded from WAV by us,
// so clips load and know their length with no device. Pitch is resampling (pitch 2: an octave
// up, half as long), made once per pitch and kept with the clip.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/field_codec.h"

namespace platform {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // The WAV for a resource path ("Sounds/Click"), cached per path; null if there is none or
    // it does not decode.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // A clip from samples already in the mixer's format (tests, generated sounds).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> interleaved, std::string name = "");
    static void ClearCache();

    const std::string& name() const { return name_; }
    int frameCount() const { return static_cast<int>(samples_.size() / kChannels); }
    double duration() const { return static_cast<double>(frameCount()) / kSampleRate; }
    double DurationAt(float pitch) const { return duration() / PlayablePitch(pitch); }

    // The samples to play at a pitch (1 = as recorded).
    const std::vector<int16_t>& Samples(float pitch);

    // The pitch actually used: kept within 0.05..20 and rounded to thousandths.
    static float PlayablePitch(float pitch);

private:
    std::string name_;
    std::vector<int16_t> samples_;
    std::map<int, std::vector<int16_t>> resampled_;  // by pitch in thousandths
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// In scene files a clip is its resource path; "" or null means none. A path that finds no
// sound is a content error naming the path.
template <> struct FieldCodec<AudioClipRef> {
    static std::string Kind() { return "sound (resource path)"; }
    static void Read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};

}  // namespace platform
