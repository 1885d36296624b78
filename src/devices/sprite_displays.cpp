// Sprite displays and the looping animation.
#include "devices/sprite_displays.h"

#include "platform/render/sprite_renderer.h"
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

platform::Routine SpriteAnim::Loop() {
    if (sprites.empty()) co_return;
    for (size_t i = 0;; i = (i + 1) % sprites.size()) {
        if (spriteRenderer) spriteRenderer->sprite = sprites[i];
        co_await platform::WaitSeconds{wait};
    }
}

REGISTER_COMPONENT(SpriteDisplay, RoomObject, FIELD(sprites));
REGISTER_COMPONENT(SpriteDisplayAction, ObjectAction, FIELD(spriteDisplay), FIELD(isForward));
REGISTER_COMPONENT(SpriteAnim, platform::Component, FIELD(sprites), FIELD(wait));

}  // namespace hollowmere
