// Sprite displays and the looping animation.
#include "devices/sprite_displays.h"

#include <cstdint>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"

namespace hollowmere {

void SpriteDisplay::OnStart() {
    pos = 0;
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    Show();
}

void SpriteDisplay::UpdateSprite(bool isForward) {
    if (sprites.empty()) return;
    int count = static_cast<int>(sprites.size());
    pos = isForward ? (pos + 1) % count : (pos - 1 < 0 ? count - 1 : pos - 1);
    Show();
}

void SpriteDisplay::Show() {
    if (spriteRenderer && pos >= 0 && pos < static_cast<int>(sprites.size())) spriteRenderer->sprite = sprites[pos];
}

void SpriteDisplayAction::DoAction() { spriteDisplay->UpdateSprite(isForward); }

void SpriteAnim::OnFirstFrame() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    started_ = true;
    StartRoutine(Loop());
}

void SpriteAnim::OnEnable() {
    if (started_) StartRoutine(Loop());
}

// Each picture is due at a multiple of `wait` from the loop's start, so the beat holds over any
// number of rounds whatever the frame rate; a wait that ends between frames costs no drift.
platform::Routine SpriteAnim::Loop() {
    if (sprites.empty()) co_return;
    const double start = platform::Time::time();
    for (uint64_t k = 0;; ++k) {
        if (spriteRenderer) spriteRenderer->sprite = sprites[k % sprites.size()];
        co_await platform::WaitSeconds{start + static_cast<double>(k + 1) * wait - platform::Time::time()};
    }
}

REGISTER_COMPONENT(SpriteDisplay, RoomObject, FIELD(sprites), FIELD(pos), FIELD(spriteRenderer));
REGISTER_COMPONENT(SpriteDisplayAction, ObjectAction, FIELD(spriteDisplay).Required(), FIELD(isForward));
REGISTER_COMPONENT(SpriteAnim, platform::Component, FIELD(sprites), FIELD(wait), FIELD(spriteRenderer));

}  // namespace hollowmere
