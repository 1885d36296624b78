// Recipes for the short sound effects: each one is a few layered oscillators or noise bands.
// Each recipe renders at full scale and leaves levelling to one shared finishing step, so the
// effects sit at the same loudness ceiling without hand-tuned gains.
#include "sounds.h"

#include <cmath>

namespace hm::assetgen {
namespace {

// A short UI tick: a bright noise transient over a fast-decaying high ping.
Buffer click() {
    Buffer out(samplesFor(0.05));
    Noise noise(11);
    StateVariableFilter filter;
    Phase ping;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double transient = filter.process(noise.next(), 4000.0, 0.8).high * std::exp(-t * 900.0);
        const double tone = sine(ping.advance(2300.0)) * std::exp(-t * 160.0);
        out[i] = static_cast<float>(0.8 * transient + 0.6 * tone);
    }
    return out;
}

// A soft air whoosh sweeping upward with a quiet two-note chime on top.
Buffer menu() {
    const double length = 0.7;
    Buffer out(samplesFor(length));
    Noise noise(23);
    StateVariableFilter filter;
    Phase bellA, bellB, shimmer;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double sweep = 400.0 * std::pow(6.0, std::min(t / 0.35, 1.0));
        const double air = filter.process(noise.next(), sweep, 2.5).band * std::sin(kTau * 0.5 * t / length);
        const double chimeA = sine(bellA.advance(noteHz(88))) * strike(t - 0.08, 0.004, 9.0);
        const double chimeB = sine(bellB.advance(noteHz(95))) * strike(t - 0.16, 0.004, 8.0);
        const double overtone = sine(shimmer.advance(noteHz(95) * 2.76)) * strike(t - 0.16, 0.002, 25.0);
        out[i] = static_cast<float>(0.9 * air + 0.35 * chimeA + 0.3 * chimeB + 0.08 * overtone);
    }
    return out;
}

// A muffled step: a low body thud with its pitch sagging, plus a dull scuff of filtered noise.
Buffer footstep() {
    Buffer out(samplesFor(0.28));
    Noise noise(37);
    OnePoleLowPass scuffFilter, scuffFilter2;
    scuffFilter.setCutoff(500.0);
    scuffFilter2.setCutoff(500.0);
    Phase body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double thud = sine(body.advance(45.0 + 55.0 * std::exp(-t * 30.0))) * strike(t, 0.004, 22.0);
        const double scuff = scuffFilter2.process(scuffFilter.process(noise.next())) * strike(t, 0.002, 35.0);
        out[i] = static_cast<float>(thud + 2.5 * scuff);
    }
    return out;
}

// A blip gliding down, like a device powering off.
Buffer off() {
    const double length = 0.38;
    Buffer out(samplesFor(length));
    Phase tone;
    OnePoleLowPass soften;
    soften.setCutoff(2500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double hz = 900.0 * std::pow(0.25, t / length);
        const double phase = tone.advance(hz);
        const double voice = 0.7 * sine(phase) + 0.3 * triangle(phase * 2.0);
        out[i] = static_cast<float>(soften.process(voice) * swell(t, length, 0.005, 0.12));
    }
    return out;
}

// One bell strike: a sine with a soft octave and an inharmonic partial that dies away fast.
double bell(double t, double hz, double decay) {
    if (t < 0.0) return 0.0;
    const double body = std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2.0 * hz * t);
    const double partial = 0.2 * std::sin(kTau * 3.01 * hz * t) * std::exp(-t * decay * 3.0);
    return (body + partial) * strike(t, 0.003, decay);
}

// A bright rising arpeggio, the sound of picking something up.
Buffer on() {
    Buffer out(samplesFor(0.95));
    const int notes[] = {84, 88, 91, 96};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        double mix = 0.0;
        for (int n = 0; n < 4; ++n) mix += bell(t - 0.07 * n, noteHz(notes[n]), 4.5 + n);
        out[i] = static_cast<float>(mix);
    }
    return out;
}

// A rising sweep: a filtered buzz climbing three octaves, swelling as it goes.
Buffer rise() {
    const double length = 1.2;
    Buffer out(samplesFor(length));
    Phase toneA, toneB;
    StateVariableFilter filter;
    Noise noise(53);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double progress = t / length;
        const double hz = 140.0 * std::pow(8.0, progress);
        const double voice = triangle(toneA.advance(hz)) + 0.6 * triangle(toneB.advance(hz * 1.006)) + 0.15 * noise.next();
        const double shaped = filter.process(voice, hz * 4.0, 1.5).low;
        const double level = smoothstep(0.0, 0.85, progress) * (1.0 - smoothstep(0.9, 1.0, progress));
        out[i] = static_cast<float>(shaped * (0.2 + 0.8 * level));
    }
    return out;
}

// A metallic latch: two ringing clicks, the catch and then the bolt seating, over a small body knock.
Buffer metalClick() {
    Buffer out(samplesFor(0.18));
    Noise noise(71);
    const double ringHz[] = {2350.0, 3870.0, 5710.0};
    StateVariableFilter rings[2][3];
    Phase knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double n = noise.next();
        double mix = 0.0;
        const double starts[] = {0.0, 0.045};
        const double gains[] = {0.6, 1.0};
        for (int c = 0; c < 2; ++c) {
            const double local = t - starts[c];
            const double excite = local >= 0.0 ? n * std::exp(-local * 1500.0) : 0.0;
            for (int r = 0; r < 3; ++r) mix += gains[c] * rings[c][r].process(excite, ringHz[r], 40.0).band * std::exp(-std::max(local, 0.0) * (35.0 + 10.0 * r));
        }
        mix += 0.4 * sine(knock.advance(180.0)) * strike(t - 0.045, 0.002, 60.0);
        out[i] = static_cast<float>(mix);
    }
    return out;
}

// A keypad beep: a clean 1 kHz tone with quick, click-free edges.
Buffer toneBeep() {
    const double length = 0.12;
    Buffer out(samplesFor(length));
    Phase tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double phase = tone.advance(1000.0);
        out[i] = static_cast<float>((sine(phase) + 0.08 * sine(phase * 2.0)) * swell(t, length, 0.006, 0.02));
    }
    return out;
}

// A warp: a cluster of detuned tones gliding up with a fast tremolo, over a swept band of noise.
Buffer teleport() {
    const double length = 1.6;
    Buffer out(samplesFor(length));
    Phase tones[5];
    const double detune[] = {1.0, 1.5, 2.0, 2.52, 3.01};
    Noise noise(97);
    StateVariableFilter airFilter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double progress = t / length;
        const double glide = 260.0 * std::pow(5.0, smoothstep(0.0, 0.8, progress));
        double cluster = 0.0;
        for (int k = 0; k < 5; ++k) {
            const double wobble = 1.0 + 0.01 * std::sin(kTau * (5.0 + k) * t + k);
            cluster += sine(tones[k].advance(glide * detune[k] * wobble)) / (1.0 + k * 0.5);
        }
        const double tremolo = 0.65 + 0.35 * std::sin(kTau * (14.0 + 16.0 * progress) * t);
        const double air = airFilter.process(noise.next(), glide * 3.0, 4.0).band;
        const double level = smoothstep(0.0, 0.25, progress) * std::pow(1.0 - progress, 1.5);
        out[i] = static_cast<float>((0.5 * cluster * tremolo + 0.8 * air) * level);
    }
    return out;
}

// An explosion: a wide noise burst whose brightness collapses, then a long low rumble.
Buffer explosion() {
    const double length = 2.6;
    Buffer out(samplesFor(length));
    Noise noise(131);
    StateVariableFilter burstFilter;
    OnePoleLowPass rumbleA, rumbleB;
    rumbleA.setCutoff(120.0);
    rumbleB.setCutoff(120.0);
    Phase sub;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double n = noise.next();
        const double cutoff = 200.0 + 6000.0 * std::exp(-t * 6.0);
        const double burst = burstFilter.process(n, cutoff, 0.7).low * strike(t, 0.003, 5.0);
        const double rumble = rumbleB.process(rumbleA.process(n)) * strike(t, 0.03, 1.6) * 9.0;
        const double boom = sine(sub.advance(38.0 + 30.0 * std::exp(-t * 4.0))) * strike(t, 0.01, 2.5);
        out[i] = static_cast<float>(burst + rumble + 0.6 * boom);
    }
    return out;
}

Buffer finishOneShot(Buffer samples) {
    fadeEdges(samples, 0.001, 0.015);
    normalise(samples);
    return samples;
}

}  // namespace

std::vector<NamedSound> synthesiseSounds() {
    std::vector<NamedSound> sounds;
    sounds.push_back({"Theme", synthesiseTheme()});
    sounds.push_back({"Click", finishOneShot(click())});
    sounds.push_back({"Menu", finishOneShot(menu())});
    sounds.push_back({"Footstep", finishOneShot(footstep())});
    sounds.push_back({"Off", finishOneShot(off())});
    sounds.push_back({"On", finishOneShot(on())});
    sounds.push_back({"Rise", finishOneShot(rise())});
    sounds.push_back({"MetalClick", finishOneShot(metalClick())});
    sounds.push_back({"ToneBeep", finishOneShot(toneBeep())});
    sounds.push_back({"Teleport", finishOneShot(teleport())});
    sounds.push_back({"Explosion", finishOneShot(explosion())});
    return sounds;
}

}  // namespace hm::assetgen
