// The tap toggle's eased move, and the counter and picture buttons' steps.
#include "devices/push_buttons.h"

#include <algorithm>

#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace hollowmere {

namespace {

constexpr float kShortestMove = 0.5f;
constexpr float kSubstituteMove = 5;
constexpr float kAcceptShare = 0.3f;  // taps are taken again within 30% of the start distance

// `emplace` leaves an existing entry alone, so a restored value survives and only a missing one
// becomes 0. The reference points into the map, so assigning to it changes the stored value.
int& Value(RoomObject& o) { return o.intValues.emplace("value", 0).first->second; }

}  // namespace

// --- tap toggle ---

// The map follows the field from the start, so a checker never reads a stale "isPressed".
void PressableButton::OnStart() {
    isAnimating = false;
    isPressed = false;
    boolValues["isPressed"] = false;
}

void PressableButton::OnClicked() {
    if (isAnimating) return;
    PlaySoundEffect("MetalClick");
    isPressed = !isPressed;
    boolValues["isPressed"] = isPressed;
    PressButton(time);
    NextAction();
}

// A tap may be accepted while the last move is still finishing, so that routine is stopped first;
// otherwise two would pull the same transform towards opposite ends.
void PressableButton::PressButton(float seconds) {
    if (move_) StopRoutine(move_);
    move_ = StartRoutine(PressRoutine(seconds));
}

platform::Routine PressableButton::PressRoutine(float seconds) {
    isAnimating = true;
    if (seconds < kShortestMove) seconds = kSubstituteMove;
    platform::Vec3 target = isPressed ? pressedPos : unpressedPos;
    platform::Transform& t = transform();
    // Measured from where the button stands now: with 0.1 to go, taps count again within 0.03.
    // Already at the target, both sides are 0 and taps are accepted at once.
    float threshold = kAcceptShare * glm::distance(t.localPosition, target);
    float progress = 0;
    while (true) {
        // `progress` is the share of the remaining distance closed this frame, not of the whole
        // way. With steps of 0.1, the first pass moves nothing, the next leaves 0.9 of the way and
        // the one after 0.72.
        t.localPosition += (target - t.localPosition) * std::clamp(progress, 0.0f, 1.0f);
        if (isAnimating && glm::distance(t.localPosition, target) <= threshold) isAnimating = false;
        co_await platform::NextFrame{};
        progress += platform::Time::deltaTime() / seconds;
        if (progress >= 1) break;
    }
    // The easing only approaches the target, so the last bit is set exactly.
    t.localPosition = target;
    isAnimating = false;
    move_ = 0;
}

// --- counter ---

void ObjectButtonSpriteCounter::OnStart() {
    PushButton::OnStart();
    Value(*this);
}

void ObjectButtonSpriteCounter::AfterLoad() { UpdateSprites(Value(*this)); }

void ObjectButtonSpriteCounter::PressedStep() {
    int& value = Value(*this);
    // One more state than there are marks, for none lit: three marks give 0, 1, 2, 3, then 0. An
    // empty list takes the remainder by 1 and stays at 0.
    value = (value + 1) % static_cast<int>(spriteObjects.size() + 1);
    UpdateSprites(value);
}

void ObjectButtonSpriteCounter::UpdateSprites(int value) {
    // Value 2 lights marks 0 and 1; an empty slot is skipped but still takes up its place in the
    // count.
    for (size_t i = 0; i < spriteObjects.size(); ++i)
        if (spriteObjects[i]) spriteObjects[i]->SetActive(static_cast<int>(i) < value);
}

// --- picture button ---

void ObjectSpriteButton::OnStart() {
    PushButton::OnStart();
    Value(*this);
}

void ObjectSpriteButton::AfterLoad() { ShowValue(); }

void ObjectSpriteButton::PressedStep() {
    int& value = Value(*this);
    // Three pictures give 0, 1, 2, then 0. A value past the end, or an empty list, also goes to 0.
    value = value + 1 < static_cast<int>(objectSpriteResource->sprites.size()) ? value + 1 : 0;
    ShowValue();
}

// A value outside the list (from a stale save) shows nothing rather than reading past it.
void ObjectSpriteButton::ShowValue() {
    const std::vector<platform::SpriteRef>& sprites = objectSpriteResource->sprites;
    int value = Value(*this);
    if (spriteRenderer && value >= 0 && value < static_cast<int>(sprites.size())) spriteRenderer->sprite = sprites[value];
}

REGISTER_COMPONENT(PressableButton, RoomObject, FIELD(spot), FIELD(time), FIELD(unpressedPos), FIELD(pressedPos),
                   FIELD(isAnimating), FIELD(isPressed));
REGISTER_COMPONENT(ObjectButton, PushButton);
REGISTER_COMPONENT(ObjectButtonSpriteCounter, PushButton, FIELD(spriteObjects));
REGISTER_COMPONENT(ObjectSpriteResource, platform::Component, FIELD(sprites));
REGISTER_COMPONENT(ObjectSpriteButton, PushButton, FIELD(objectSpriteResource).Required(),
                   FIELD(spriteRenderer).Required());

}  // namespace hollowmere
