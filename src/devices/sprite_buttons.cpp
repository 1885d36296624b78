// Sprite buttons: press, hold, release and the cancelled press.
#include "devices/sprite_buttons.h"

#include "core/object_action.h"
#include "core/sound_effects.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"

namespace hollowmere {

void SpriteButton::OnStart() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    isTouched = false;
}

void SpriteButton::Tint(platform::Color c) {
    // The renderer is looked up in OnStart and may be null, in which case the button works without
    // a tint.
    if (spriteRenderer) spriteRenderer->color = c;
}

void SpriteButton::TouchDown(bool hit) {
    if (!hit) return;
    PlaySoundEffect("ToneBeep");
    Grab();
    Tint(touchedColor);
}

void SpriteButton::ReleaseStep() {
    // The press is ended and the tint restored before the chain runs, so its actions find the
    // button at rest.
    Ungrab();
    Tint(baseColor);
    NextAction();
}

// Same clean-up as a release but without NextAction, which is what makes it a cancel.
void SpriteButton::LetGo() {
    Ungrab();
    Tint(baseColor);
}

// --- hold button ---

void SpriteHoldButton::TouchDown(bool hit) {
    if (!hit) return;
    Grab();
    Tint(touchedColor);
}

void SpriteHoldButton::DragStep() { NextAction(); }

void SpriteHoldButton::ReleaseStep() {
    // Calls LetGo, not the base ReleaseStep, which would run the held-frame chain once more.
    LetGo();
    ReleaseAction();
}

void SpriteHoldButton::ReleaseAction() {
    for (size_t i = 0; i < releaseActions.size(); ++i) releaseActions[i]->Execute();
}

// Ends a hold without running `releaseActions`.
void SpriteHoldButton::Reset() { LetGo(); }

REGISTER_COMPONENT(SpriteButton, TouchDevice, FIELD(baseColor), FIELD(touchedColor), FIELD(spriteRenderer));
REGISTER_COMPONENT(SpriteHoldButton, SpriteButton, FIELD(releaseActions).Required());

}  // namespace hollowmere
