// See level_button.h.
#include "shell/level_button.h"

#include <cmath>

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "shell/map_controller.h"
#include "shell/map_manager.h"

namespace hollowmere {

using platform::Input;

// The button's disc: its own sprite, or the first one below it (a disc laid flat on the map).
platform::SpriteRenderer* LevelButton::Disc() const {
    if (auto* own = GetComponent<platform::SpriteRenderer>()) return own;
    return object().GetComponentInChildren<platform::SpriteRenderer>(true);
}

void LevelButton::OnFirstFrame() {
    // Kept so that Tint need not search for the sprite at each press and release.
    spriteRenderer_ = Disc();
    isTouched_ = false;
}

void LevelButton::Tint(platform::Color color) {
    if (spriteRenderer_) spriteRenderer_->color = color;
}

void LevelButton::Deactivate() {
    if (buttonCollider) buttonCollider->enabled = false;
    // Looked up here as well because this may run before the first frame, when Tint would have no
    // sprite to colour.
    if (!spriteRenderer_) spriteRenderer_ = Disc();
    Tint(inactiveColor);
    if (!prevPath) return;
    // Only direct children of the path are coloured, and those without a sprite renderer are
    // passed over.
    for (platform::Transform* child : prevPath->children())
        if (auto* dot = child->object().GetComponent<platform::SpriteRenderer>()) dot->color = inactiveColor;
}

void LevelButton::ShowComingSoon() {
    if (comingSoon) comingSoon->SetActive(true);
}

// Works in two states, waiting for a press and then for its release. The frame that takes the
// press returns early, so the release is looked for from the next frame on.
void LevelButton::Update() {
    MapManager* manager = mapController ? mapController->mapManager : nullptr;
    if (!manager || !manager->isAvailable) return;
    if (!isTouched_) {
        if (!Input::GetPointerDown() || !PressHitsMe()) return;
        isTouched_ = true;
        touchTime_ = platform::Time::time();
        mouseOrigin_ = Input::pointerPosition();
        Tint(touchedColor);
        return;
    }
    if (Input::GetPointerUp()) Release();
}

// Over a panel by either test, a press belongs to the panel.
bool LevelButton::PressHitsMe() const {
    if (Input::IsPointerOverUI()) return false;
    // The count is checked first so that touch 0 is asked for only when a touch exists.
    if (Input::touchCount() > 0 && Input::IsTouchOverUI(Input::GetTouch(0).fingerId)) return false;
    if (!mapController || !mapController->mapCamera) return false;
    platform::RaycastHit hit;
    if (!platform::Physics::RaycastFromScreen(*mapController->mapCamera, Input::pointerPosition(), hit)) return false;
    const platform::Transform* parent = hit.collider ? hit.collider->object().transform.parent() : nullptr;
    // The hit collider must sit exactly one level below this button, which is how each button
    // tells its own press from a neighbour's.
    return parent == &transform();
}

// State and colour are put back before the tap is judged, so a long press or a drag also ends with
// the base colour.
void LevelButton::Release() {
    isTouched_ = false;
    Tint(baseColor);
    // The subtraction is done in double and only the short difference is narrowed, so precision
    // does not fade as the clock grows.
    float elapsed = static_cast<float>(platform::Time::time() - touchTime_);
    // Scaling by screen height makes the limit independent of resolution. On a screen 800 pixels
    // high, a move of 30 pixels counts as 15 and is a tap, while 50 pixels counts as 25 and is
    // not.
    float distance = glm::length(Input::pointerPosition() - mouseOrigin_) * 400.0f /
                     static_cast<float>(platform::Screen::height());
    if (elapsed <= kTapSeconds && distance <= kTapDistance && mapController) mapController->LevelButtonClicked(level);
}

REGISTER_COMPONENT(LevelButton, platform::Component, FIELD(mapController), FIELD(baseColor), FIELD(touchedColor),
                   FIELD(inactiveColor), FIELD(level), FIELD(buttonCollider), FIELD(prevPath), FIELD(comingSoon));

}  // namespace hollowmere
