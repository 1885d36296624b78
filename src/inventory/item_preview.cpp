// Show animations and the drag turn of an item model. A show blends from wherever the model
// is toward its target by the growing progress, so it slows as it arrives, then lands exactly.
#include "inventory/item_preview.h"

#include <algorithm>

#include "core/pointer_drag.h"
#include "platform/scene/clock.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"

namespace hollowmere {

namespace {

using platform::Vec3;

float Progress(float p) { return std::clamp(p, 0.0f, 1.0f); }
Vec3 Blend(Vec3 from, Vec3 to, float p) { return from + (to - from) * Progress(p); }

}  // namespace

void ItemPreview::Prepare() {
    defaultScale = transform().localScale;
    object().SetActive(false);
}

void ItemPreview::ShowItem(float time) {
    object().SetActive(true);
    transform().localPosition = Vec3(0);
    transform().localScale = Vec3(0);
    StartShow(GrowRoutine(defaultScale, time));
}

void ItemPreview::ShowItemLeft(float time) {
    object().SetActive(true);
    transform().localPosition = Vec3(0);
    transform().localScale = defaultScale;
    StartShow(SlideLeftRoutine(time));
}

void ItemPreview::ShowItemRight(float time) {
    object().SetActive(true);
    transform().localPosition = Vec3(kSideOffset, 0, 0);
    transform().localScale = Vec3(0);
    StartShow(GrowRoutine(defaultScale * 0.5f, time));
}

// Hiding the model stops its routine with it; a new show stops the one before.
void ItemPreview::StartShow(platform::Routine routine) {
    if (showRoutine_) StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(std::move(routine));
}

platform::Routine ItemPreview::GrowRoutine(Vec3 targetScale, float time) {
    platform::Transform& t = transform();
    for (float p = 0; p < 1; p += platform::Time::deltaTime() / time) {
        t.localScale = Blend(t.localScale, targetScale, p);
        co_await platform::NextFrame{};
    }
    t.localScale = targetScale;
}

platform::Routine ItemPreview::SlideLeftRoutine(float time) {
    platform::Transform& t = transform();
    const Vec3 targetPosition(-kSideOffset, 0, 0);
    const Vec3 targetScale = defaultScale * 0.5f;
    for (float p = 0; p < 1; p += platform::Time::deltaTime() / time) {
        t.localPosition = Blend(t.localPosition, targetPosition, p);
        t.localScale = Blend(t.localScale, targetScale, p);
        co_await platform::NextFrame{};
    }
    t.localPosition = targetPosition;
    t.localScale = targetScale;
}

// A model shown while a finger is already down must not jump by the way it came.
void ItemPreview::OnEnable() { origin = Vec3(platform::Input::pointerPosition(), 0); }

void ItemPreview::Update() {
    using platform::Input;
    if (Input::GetPointerDown()) origin = Vec3(Input::pointerPosition(), 0);
    if (Input::GetPointer()) DragStep();
}

// Movement since the last frame in thousandths of the screen height; world x tilts the
// model, world y spins it (a drag to the right turns its front to the right).
void ItemPreview::DragStep() {
    const platform::Vec2 pointer = platform::Input::pointerPosition();
    const float perHeight = 1000.0f / static_cast<float>(std::max(platform::Screen::height(), 1));
    deltaX = (pointer.x - origin.x) * perHeight;
    deltaY = (pointer.y - origin.y) * perHeight;
    origin = Vec3(pointer, 0);
    const float step = kNominalDragFrame * rotationSpeed;
    transform().Rotate(Vec3(deltaY * step, -deltaX * step, 0), true);
}

REGISTER_COMPONENT(ItemPreview, platform::Component, FIELD(itemName), FIELD(rotationSpeed));

}  // namespace hollowmere
