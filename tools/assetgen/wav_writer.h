// Encodes a float buffer as a canonical 16-bit PCM mono WAV file in memory.
// Samples are clamped to [-1, 1] and rounded, with no dither, so output is reproducible.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "synth.h"

namespace hm::assetgen {

namespace wav_detail {

inline void put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Shifting, rather than copying memory, fixes the byte order whatever the host's: 300 in 2 bytes
// goes out as 44, 1. Bits above the requested width are dropped.
inline void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Scaling by 32767 on both sides keeps the range symmetric: -1 gives -32767, and -32768 never
// occurs. Halves round away from zero, so 0.5 (16383.5) becomes 16384.
inline std::int16_t toPcm16(float sample) {
    const float clamped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace wav_detail

inline std::vector<std::uint8_t> encodeWav(const Buffer& samples, int sampleRate = kSampleRate) {
    using namespace wav_detail;
    constexpr int channels = 1;
    constexpr int bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    putLittle(out, 36 + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, channels, 2);
    putLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLittle(out, static_cast<std::uint32_t>(sampleRate * channels * bytesPerSample), 4);
    putLittle(out, channels * bytesPerSample, 2);
    putLittle(out, 8 * bytesPerSample, 2);
    put(out, "data");
    // Even at two bytes a sample, so RIFF needs no padding byte; an empty buffer yields just the
    // 44-byte header.
    putLittle(out, dataBytes, 4);
    for (float s : samples) putLittle(out, static_cast<std::uint16_t>(toPcm16(s)), 2);
    return out;
}

}  // namespace hm::assetgen
