// Both tiles step "value" by one, wrapping at the end of their cycle.
#include "devices/combination_cyclers.h"

#include <map>
#include <string>

#include "core/sound_effects.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"

namespace hollowmere {

namespace {

// Steps a tile's index through its list and keeps the display in line with it. The index lives in
// intValues under this key, while shown_ holds the index last taken as drawn. A press starts in
// TouchDown and ends either in ReleaseStep, which steps and runs the chain, or in LetGo, which
// only restores the resting look. AfterTouch compares the two indices and redraws when "value" was
// changed from elsewhere.
constexpr const char* kValue = "value";

// The next index of a cycle of `count`, adding "value" at 0 when the tile has none.
int StepValue(std::map<std::string, int>& values, size_t count) {
    auto it = values.find(kValue);
    if (it == values.end()) {
        values.emplace(kValue, 0);
        return 0;
    }
    const int n = static_cast<int>(count);
    // The second remainder brings negative values into range: with 4 entries, 3 steps to 0 and -3
    // steps to 2. An empty cycle gives 0, which is no valid index, so both callers return early on
    // an empty list.
    it->second = n > 0 ? (((it->second + 1) % n) + n) % n : 0;
    return it->second;
}

// The index a restore or the level gave, when it differs from what the tile shows.
bool ValueToShow(const std::map<std::string, int>& values, size_t count, int shown, int& index) {
    auto it = values.find(kValue);
    // An index outside the list is not drawn but stays stored; the next step wraps it into range.
    if (it == values.end() || it->second == shown || it->second < 0 || static_cast<size_t>(it->second) >= count)
        return false;
    index = it->second;
    return true;
}

}  // namespace

// --- CombinationColor ---

void CombinationColor::OnStart() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    isTouched = false;
    // A value present at the start is taken as already drawn, so only a later change makes
    // AfterTouch repaint.
    if (auto it = intValues.find(kValue); it != intValues.end()) shown_ = it->second;
}

void CombinationColor::SetAlpha(float alpha) {
    if (spriteRenderer) spriteRenderer->color.a = alpha;
}

void CombinationColor::TouchDown(bool hit) {
    if (!hit) return;
    PlaySoundEffect("ToneBeep");
    Grab();
    SetAlpha(touchedAlpha);
}

void CombinationColor::ReleaseStep() {
    Ungrab();
    if (colors.empty()) return;
    shown_ = StepValue(intValues, colors.size());
    if (spriteRenderer) spriteRenderer->color = colors[static_cast<size_t>(shown_)];
    // Assigning the palette colour also overwrote alpha, so the resting alpha has to be set after
    // it.
    SetAlpha(baseAlpha);
    NextAction();
}

void CombinationColor::LetGo() {
    Ungrab();
    SetAlpha(baseAlpha);
}

void CombinationColor::AfterTouch() {
    int index = 0;
    // Nothing is repainted during a press, which keeps the touchedAlpha dimming until the finger
    // is up.
    if (isTouched || !ValueToShow(intValues, colors.size(), shown_, index)) return;
    shown_ = index;
    if (spriteRenderer) {
        spriteRenderer->color = colors[static_cast<size_t>(index)];
        SetAlpha(baseAlpha);
    }
}

// --- CombinationSprite ---

void CombinationSprite::OnStart() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    isTouched = false;
    // Only the picture goes to targetRenderer; the press tint stays on the tile's own renderer.
    if (!targetRenderer) targetRenderer = spriteRenderer;
    if (auto it = intValues.find(kValue); it != intValues.end()) shown_ = it->second;
}

void CombinationSprite::TouchDown(bool hit) {
    if (!hit) return;
    PlaySoundEffect("ToneBeep");
    Grab();
    if (spriteRenderer && resource) spriteRenderer->color = resource->touchedColor;
}

void CombinationSprite::ReleaseStep() {
    Ungrab();
    if (spriteRenderer && resource) spriteRenderer->color = resource->baseColor;
    // Without pictures this changes nothing, yet the chain below still runs, whereas
    // CombinationColor skips its chain when it has no colours.
    UpdateSprite();
    NextAction();
}

void CombinationSprite::LetGo() {
    Ungrab();
    if (spriteRenderer && resource) spriteRenderer->color = resource->baseColor;
}

void CombinationSprite::UpdateSprite() {
    if (!resource || resource->sprites.empty()) return;
    Show(StepValue(intValues, resource->sprites.size()));
}

void CombinationSprite::Show(int index) {
    shown_ = index;
    // Callers must have checked that resource is set and index lies within its sprites.
    if (targetRenderer) targetRenderer->sprite = resource->sprites[static_cast<size_t>(index)];
}

void CombinationSprite::AfterTouch() {
    int index = 0;
    if (!isTouched && resource && ValueToShow(intValues, resource->sprites.size(), shown_, index)) Show(index);
}

void EnterCombinationSprite::DoAction() {
    // Steps the picture without running the tile's own chain; only this action's chain goes on.
    combinationSprite->UpdateSprite();
    NextAction();
}

REGISTER_COMPONENT(CombinationColor, TouchDevice, FIELD(colors), FIELD(baseAlpha).Range(0, 1),
                   FIELD(touchedAlpha).Range(0, 1), FIELD(spriteRenderer));
REGISTER_COMPONENT(CombinationSpriteResource, platform::Component, FIELD(sprites), FIELD(baseColor),
                   FIELD(touchedColor));
REGISTER_COMPONENT(CombinationSprite, TouchDevice, FIELD(resource), FIELD(targetRenderer), FIELD(spriteRenderer));
REGISTER_COMPONENT(EnterCombinationSprite, ObjectAction, FIELD(combinationSprite).Required());

}  // namespace hollowmere
