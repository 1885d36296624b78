// Rectangle layout from anchors, pivot, position and size; see ui_rect.h.
#include "platform/ui/ui_rect.h"

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_canvas.h"

namespace platform {

namespace {

// Works out a UI object's screen rectangle by climbing the transform chain: ScreenRect asks
// ParentRectOf, which goes through RectOf to the next object up, until a Canvas or the root yields
// the whole screen. PlaceIn then does the arithmetic at each level on the way back. Nothing is
// stored, so every call repeats the climb and sees the current fields.
PixelRect ScreenPixels() {
    return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

bool ScreenIsPortrait() { return Screen::height() > Screen::width(); }

// Everything in pixels except the canvas-unit fields.
PixelRect UiRect::PlaceIn(const PixelRect& parent, float scale) const {
    // All five values switch together, so the two placements never mix.
    const bool upright = portrait_ && ScreenIsPortrait();
    const Vec2 anchorMin = upright ? portrait_->anchorMin : this->anchorMin;
    const Vec2 anchorMax = upright ? portrait_->anchorMax : this->anchorMax;
    const Vec2 pivot = upright ? portrait_->pivot : this->pivot;
    const Vec2 anchoredPosition = upright ? portrait_->anchoredPosition : this->anchoredPosition;
    const Vec2 sizeDelta = upright ? portrait_->sizeDelta : this->sizeDelta;
    Vec2 parentSize = parent.size();
    Vec2 anchorLow = parent.min + anchorMin * parentSize;
    Vec2 anchorHigh = parent.min + anchorMax * parentSize;
    // Anchors 0 and 1 with sizeDelta -20 at scale 2 give the parent's size less 40 pixels.
    Vec2 size = (anchorHigh - anchorLow) + sizeDelta * scale;
    Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    Vec2 pivotPoint = reference + anchoredPosition * scale;
    PixelRect placed;
    // With a parent 0 to 1000 wide, anchors and pivot 0.5, position 10, size 100 and scale 2, the
    // pivot point is 520 and the rectangle runs from 420 to 620.
    placed.min = pivotPoint - size * pivot;
    placed.max = placed.min + size;
    return placed;
}

PixelRect UiRect::RectOf(const SceneObject& object) {
    if (object.GetComponent<Canvas>()) return ScreenPixels();
    if (const UiRect* own = object.GetComponent<UiRect>()) return own->ScreenRect();
    // An object without a UiRect adds nothing to the layout; its children are placed in the
    // nearest rectangle above.
    return ParentRectOf(object);
}

PixelRect UiRect::ParentRectOf(const SceneObject& object) {
    const Transform* parent = object.transform.parent();
    return parent ? RectOf(parent->object()) : ScreenPixels();
}

PixelRect UiRect::ScreenRect() const {
    if (object().GetComponent<Canvas>()) return ScreenPixels();
    return PlaceIn(ParentRectOf(object()), scaleFactor());
}

Vec2 UiRect::size() const { return ScreenRect().size() / scaleFactor(); }

void UiRect::SetSize(Vec2 canvasUnits) {
    // PlaceIn's size sum solved for sizeDelta: a span of 400 units and a wanted size of 100 give
    // -300. With anchors apart, the result holds only until the parent's size changes.
    Vec2 anchorSpan = ParentRectOf(object()).size() * (anchorMax - anchorMin) / scaleFactor();
    sizeDelta = canvasUnits - anchorSpan;
}

Canvas* UiRect::canvas() const { return object().GetComponentInParent<Canvas>(); }

float UiRect::scaleFactor() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

void UiPortraitRect::OnCreate() {
    if (UiRect* rect = object().GetComponent<UiRect>()) rect->SetPortrait(this);
}

void UiPortraitRect::OnDestroy() {
    // UiRect keeps a plain pointer, which PlaceIn would go on reading after this component is
    // gone.
    if (UiRect* rect = object().GetComponent<UiRect>()) rect->SetPortrait(nullptr);
}

REGISTER_COMPONENT(UiRect, Component, FIELD(anchorMin), FIELD(anchorMax), FIELD(pivot), FIELD(anchoredPosition),
                   FIELD(sizeDelta));
REGISTER_COMPONENT(UiPortraitRect, Component, FIELD(anchorMin), FIELD(anchorMax), FIELD(pivot),
                   FIELD(anchoredPosition), FIELD(sizeDelta));

}  // namespace platform
