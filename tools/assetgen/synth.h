// Building blocks for synthesised sounds: oscillators, envelopes, noise and filters on float buffers.
// Everything is deterministic: noise comes from a seeded generator, never from the clock, so the
// same build always produces byte-identical sound files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hm::assetgen {

constexpr int kSampleRate = 44100;
constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<float>;

inline std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double timeOf(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

inline double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// xorshift64*: small, fast and the same on every platform.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    float next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<float>((r >> 40) * (2.0 / 16777216.0) - 1.0);
    }

private:
    std::uint64_t state_;
};

// A phase accumulator, so a frequency may change every sample without discontinuities.
class Phase {
public:
    explicit Phase(double start = 0.0) : phase_(start) {}

    double advance(double hz) {
        const double current = phase_;
        phase_ += hz / kSampleRate;
        if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
        return current;
    }

private:
    double phase_;
};

// Sine from a 4096-entry table with linear interpolation (error below 1e-6): the theme needs
// millions of these and the table keeps the whole generator well inside its time budget.
inline double sine(double phase) {
    constexpr int kEntries = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kEntries + 1);
        for (int i = 0; i <= kEntries; ++i) t[i] = std::sin(kTau * i / kEntries);
        return t;
    }();
    double wrapped = phase - static_cast<double>(static_cast<long long>(phase));
    if (wrapped < 0.0) wrapped += 1.0;
    const double position = wrapped * kEntries;
    const int index = static_cast<int>(position);
    const double fraction = position - index;
    return table[index] + (table[index + 1] - table[index]) * fraction;
}
inline double triangle(double phase) { return 1.0 - 4.0 * std::fabs(phase - std::floor(phase + 0.5)); }

// Attack then exponential decay, the shape of most struck or plucked sounds.
inline double strike(double t, double attack, double decayRate) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) * decayRate);
}

// Linear attack, flat sustain and linear release over a note of the given length.
inline double swell(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length) return 0.0;
    double g = 1.0;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

inline double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

class OnePoleLowPass {
public:
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTau * hz / kSampleRate); }
    double process(double x) { return z_ += a_ * (x - z_); }

private:
    double a_ = 1.0;
    double z_ = 0.0;
};

// Chamberlin state-variable filter: low, band and high outputs from one cutoff that may sweep.
class StateVariableFilter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Output process(double x, double cutoffHz, double q) {
        const double f = 2.0 * std::sin(kTau * 0.5 * std::min(cutoffHz, kSampleRate / 6.0) / kSampleRate);
        const double damping = 1.0 / q;
        low_ += f * band_;
        const double high = x - low_ - damping * band_;
        band_ += f * high;
        return {low_, band_, high};
    }

private:
    double low_ = 0.0;
    double band_ = 0.0;
};

inline float peakOf(const Buffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

inline void normalise(Buffer& buffer, double peakDb = -1.0) {
    const float peak = peakOf(buffer);
    if (peak <= 0.0f) return;
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : buffer) s *= gain;
}

// Raised-cosine ramps at both ends so a one-shot starts and stops at silence.
inline void fadeEdges(Buffer& buffer, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(samplesFor(inSeconds), buffer.size());
    const std::size_t out = std::min(samplesFor(outSeconds), buffer.size());
    for (std::size_t i = 0; i < in; ++i)
        buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau * 0.5 * i / in));
    for (std::size_t i = 0; i < out; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau * 0.5 * i / out));
}

}  // namespace hm::assetgen
