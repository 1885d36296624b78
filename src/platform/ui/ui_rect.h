// UiRect: where a UI object sits, as anchors, pivot, position and size relative to its
// parent's rectangle. The rectangle is worked out on demand from the parent chain (nothing
// cached), in screen pixels with the origin bottom-left; a Canvas's rectangle is the screen.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class Canvas;
class UiPortraitRect;

// An axis-aligned rectangle in screen pixels.
struct PixelRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const PixelRect&) const = default;
};

class UiRect : public Component {
public:
    // Anchors are fractions of the parent rectangle; equal anchors pin a point, apart they
    // stretch. sizeDelta is the size beyond the anchors' span, in canvas units.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot's offset from the anchors' reference point, canvas units
    Vec2 sizeDelta{100, 100};

    PixelRect ScreenRect() const;
    // The rectangle inside a parent rectangle at a scale (pixels per canvas unit).
    PixelRect PlaceIn(const PixelRect& parent, float scale) const;
    bool Contains(Vec2 screenPx) const { return ScreenRect().Contains(screenPx); }

    void SetAnchoredPosition(Vec2 canvasUnits) { anchoredPosition = canvasUnits; }
    void SetSizeDelta(Vec2 canvasUnits) { sizeDelta = canvasUnits; }
    // Makes the rectangle this size in canvas units, whatever the anchors.
    void SetSize(Vec2 canvasUnits);
    // The rectangle's size in canvas units.
    Vec2 size() const;

    // The nearest Canvas on this object or above, and its pixels per canvas unit (1 without one).
    Canvas* canvas() const;
    float scaleFactor() const;

    // The rectangle of whatever this object is laid out in: the parent's UiRect, or the
    // screen when a Canvas (or nothing) is above.
    static PixelRect ParentRectOf(const SceneObject& object);
    static PixelRect RectOf(const SceneObject& object);

    // The other layout used while the screen is taller than wide (set by UiPortraitRect).
    void SetPortrait(const UiPortraitRect* portrait) { portrait_ = portrait; }

private:
    const UiPortraitRect* portrait_ = nullptr;
};

// A second placement for an object's UiRect, used instead of the UiRect's own fields while the
// screen stands upright. Code that moves the UiRect moves the landscape placement only.
class UiPortraitRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void OnCreate() override;
    void OnDestroy() override;
};

// True while the screen is taller than it is wide.
bool ScreenIsPortrait();

}  // namespace platform
