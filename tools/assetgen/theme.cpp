// The background theme: an eight-bar A-minor progression with pad, bass, music-box arpeggio and a bell melody.
// The loop is one circular buffer: every note and echo is written modulo its length and the
// feedback effects run over it until they settle, so the seam is as smooth as any other instant.
#include "sounds.h"

#include <array>
#include <cmath>

namespace hm::assetgen {
namespace {

constexpr double kBeat = 0.625;  // 96 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Chord {
    int bass;
    std::array<int, 4> pad;
};

// Am | Fmaj7 | Cmaj7 | Gsus | Am | Fmaj7 | Dm | E, the E major pulling back to the top.
constexpr std::array<Chord, kBars> kProgression{{
    {45, {57, 60, 64, 71}},
    {41, {53, 57, 60, 64}},
    {48, {55, 60, 64, 71}},
    {43, {55, 59, 62, 69}},
    {45, {57, 60, 64, 71}},
    {41, {53, 57, 60, 64}},
    {38, {53, 57, 62, 65}},
    {40, {56, 59, 64, 68}},
}};

struct MelodyNote {
    double beat;
    double beats;
    int note;
};

constexpr std::array<MelodyNote, 27> kMelody{{
    {0, 1, 69},    {1, 1, 72},    {2, 2, 76},
    {4, 1.5, 77},  {5.5, 0.5, 76}, {6, 2, 72},
    {8, 1, 79},    {9, 1, 76},    {10, 1, 74},   {11, 1, 72},
    {12, 1.5, 71}, {13.5, 0.5, 74}, {14, 2, 67},
    {16, 1, 69},   {17, 1, 72},   {18, 1, 76},   {19, 1, 81},
    {20, 1.5, 79}, {21.5, 0.5, 77}, {22, 2, 76},
    {24, 1, 74},   {25, 1, 77},   {26, 1, 76},   {27, 1, 74},
    {28, 2, 71},   {30, 2, 68},
}};

// Adds a voice into the loop starting at a time; whatever runs past the end wraps to the start.
template <typename Voice>
void addWrapped(Buffer& loop, double startSeconds, double lengthSeconds, Voice voice) {
    std::size_t at = samplesFor(startSeconds) % loop.size();
    const std::size_t count = samplesFor(lengthSeconds);
    for (std::size_t i = 0; i < count; ++i) {
        loop[at] += static_cast<float>(voice(timeOf(i)));
        if (++at == loop.size()) at = 0;
    }
}

void addPad(Buffer& loop, double start, int note, double gain) {
    const double hz = noteHz(note);
    const double length = kBar + 1.4;
    Phase a(0.1 * note), b(0.37 * note), sub;
    OnePoleLowPass filter;
    int untilRetune = 0;
    addWrapped(loop, start, length, [&](double t) {
        if (untilRetune-- == 0) {
            filter.setCutoff(700.0 + 500.0 * std::sin(kTau * t / length * 0.5));
            untilRetune = 63;
        }
        const double raw = triangle(a.advance(hz * 0.997)) + triangle(b.advance(hz * 1.003)) + 0.5 * sine(sub.advance(hz * 0.5));
        return gain * filter.process(raw) * swell(t, length, 0.9, 1.6);
    });
}

void addBass(Buffer& loop, double start, int note) {
    const double hz = noteHz(note);
    const double length = kBar * 0.95;
    Phase body;
    addWrapped(loop, start, length, [&](double t) {
        const double phase = body.advance(hz);
        return 0.32 * (sine(phase) + 0.15 * triangle(phase)) * swell(t, length, 0.06, 0.8) * (0.7 + 0.3 * std::exp(-t * 1.5));
    });
}

void addPluck(Buffer& loop, double start, int note, double gain) {
    const double hz = noteHz(note);
    Phase tone;
    addWrapped(loop, start, 1.2, [&](double t) {
        const double phase = tone.advance(hz);
        const double body = sine(phase) + 0.3 * sine(phase * 2.0) * std::exp(-t * 6.0);
        return gain * body * strike(t, 0.004, 3.5) * swell(t, 1.2, 0.0001, 0.2);
    });
}

void addMelodyNote(Buffer& loop, const MelodyNote& m) {
    const double hz = noteHz(m.note);
    const double held = m.beats * kBeat;
    const double length = held + 0.5;
    Phase tone;
    addWrapped(loop, m.beat * kBeat, length, [&](double t) {
        const double vibrato = 1.0 + 0.004 * sine(5.0 * t) * smoothstep(0.2, 0.6, t);
        const double phase = tone.advance(hz * vibrato);
        const double voice = sine(phase) + 0.22 * sine(phase * 2.0) + 0.06 * sine(phase * 3.0);
        const double envelope = (0.55 + 0.45 * std::exp(-t * 5.0)) * swell(t, length, 0.03, 0.5);
        return 0.26 * voice * envelope;
    });
}

// The arpeggio walks the chord an octave up in eighths, quieter on the off-beats.
void addArpeggio(Buffer& loop) {
    constexpr std::array<int, 8> pattern{0, 2, 1, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int note = kProgression[bar].pad[pattern[step]] + 12;
            const double gain = step % 2 == 0 ? 0.09 : 0.06;
            addPluck(loop, bar * kBar + step * kBeat * 0.5, note, gain);
        }
    }
}

// A dotted-eighth echo run around the loop twice, so the echoes of the last bar land on the first.
void addEcho(Buffer& loop, double feedback, double mix) {
    const std::size_t n = loop.size();
    const std::size_t delay = samplesFor(kBeat * 0.75);
    const Buffer dry = loop;
    Buffer wet(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0, from = n - delay; i < n; ++i, from = from + 1 == n ? 0 : from + 1)
            wet[i] = static_cast<float>(dry[from] + feedback * wet[from]);
    }
    for (std::size_t i = 0; i < n; ++i) loop[i] += static_cast<float>(mix * wet[i]);
}

// A damped feedback comb, circular like the echo; three passes let its tail and damping settle.
Buffer comb(const Buffer& dry, std::size_t delay, double feedback, double damping) {
    const std::size_t n = dry.size();
    Buffer out(n, 0.0f);
    double lowState = 0.0;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0, from = n - delay; i < n; ++i, from = from + 1 == n ? 0 : from + 1) {
            lowState += (1.0 - damping) * (out[from] - lowState);
            out[i] = static_cast<float>(dry[i] + feedback * lowState);
        }
    }
    return out;
}

void addReverb(Buffer& loop, double mix) {
    const std::array<std::size_t, 4> delays{1433, 1601, 1759, 1913};
    Buffer wet(loop.size(), 0.0f);
    for (std::size_t d : delays) {
        const Buffer c = comb(loop, d, 0.82, 0.35);
        for (std::size_t i = 0; i < wet.size(); ++i) wet[i] += c[i];
    }
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] += static_cast<float>(mix * 0.25 * wet[i]);
}

}  // namespace

Buffer synthesiseTheme() {
    Buffer loop(samplesFor(kBar * kBars), 0.0f);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        for (int note : chord.pad) addPad(loop, bar * kBar, note, 0.07);
        addBass(loop, bar * kBar, chord.bass);
    }
    addArpeggio(loop);
    for (const MelodyNote& m : kMelody) addMelodyNote(loop, m);
    addEcho(loop, 0.3, 0.25);
    addReverb(loop, 0.35);
    normalise(loop);
    return loop;
}

}  // namespace hm::assetgen
