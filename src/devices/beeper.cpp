// The blink pattern as a timeline: a group is its flashes (lit, then dark between them) and
// its pause. A group of no flashes keeps the light on in its colour through the pause.
#include "devices/beeper.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

double GroupLength(const BeepColorCountStruct& g, double lifetime, double gap, double pause) {
    int flashes = std::max(g.count, 0);
    return flashes * lifetime + std::max(flashes - 1, 0) * gap + pause;
}

}  // namespace

double Beeper::Period() const {
    double total = 0;
    for (const BeepColorCountStruct& g : beepColorCounts) total += GroupLength(g, beepLifetime, shortDelay, longDelay);
    return total;
}

Beeper::Frame Beeper::FrameAt(double seconds) const {
    const double period = Period();
    if (beepColorCounts.empty() || period <= 0) return {true, 0};
    double t = std::fmod(std::max(seconds, 0.0), period);
    for (size_t k = 0; k < beepColorCounts.size(); ++k) {
        const BeepColorCountStruct& g = beepColorCounts[k];
        const double length = GroupLength(g, beepLifetime, shortDelay, longDelay);
        if (t >= length && k + 1 < beepColorCounts.size()) {
            t -= length;
            continue;
        }
        if (g.count <= 0) return {true, k};
        for (int flash = 0; flash < g.count; ++flash) {
            if (t < beepLifetime) return {true, k};
            t -= beepLifetime;
            if (flash + 1 == g.count) break;
            if (t < shortDelay) return {false, k};
            t -= shortDelay;
        }
        return {false, k};
    }
    return {false, beepColorCounts.size() - 1};
}

// Shown again, the pattern begins anew from its first group.
void Beeper::OnEnable() { started_ = false; }

void Beeper::Update() {
    if (!beep) return;
    if (!started_) {
        start_ = platform::Time::time();
        started_ = true;
        spriteRenderer = beep->GetComponent<platform::SpriteRenderer>();
    }
    Show(FrameAt(platform::Time::time() - start_));
}

void Beeper::Show(const Frame& frame) {
    if (spriteRenderer && frame.group < beepColorCounts.size()) spriteRenderer->color = beepColorCounts[frame.group].color;
    // A light on the beeper's own object is switched by its display, so the pattern keeps running.
    if (&beep->transform == &transform()) {
        if (spriteRenderer) spriteRenderer->enabled = frame.lit;
    } else if (beep->activeSelf() != frame.lit) {
        beep->SetActive(frame.lit);
    }
}

REGISTER_COMPONENT(Beeper, RoomObject, FIELD(shortDelay), FIELD(longDelay), FIELD(beepLifetime),
                   FIELD(beepColorCounts), FIELD(beep), FIELD(spriteRenderer));

}  // namespace hollowmere
