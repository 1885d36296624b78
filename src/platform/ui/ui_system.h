// The UI system: hit tests and button taps (rectangle maths only, so they work with no window)
// and drawing of the active canvases when the renderer calls its UI drawer. Drawing order is
// hit order: the last thing drawn under a point (canvases by sortingOrder) takes the tap.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/runtime.h"
#include "platform/ui/ui_fade_group.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class Canvas;
class UiButton;
class UiPainter;

// One object met while walking the canvases, with what its ancestors add up to.
struct UiNode {
    SceneObject* object = nullptr;
    FadeState fade;
    PixelRect rect;        // its UiRect placed in the parent's; the parent's own when it has none
    bool hasRect = false;  // whether it has a UiRect (only those are drawn and hit)
    float scale = 1;       // pixels per canvas unit
};

class UiSystem : public Subsystem {
public:
    UiSystem();
    ~UiSystem() override;

    // Presses and clicks for this frame's pointer (the input system has run already).
    void BeginFrame() override;

    // A point is over the UI if a visible raycast target of an active canvas contains it.
    bool IsOverUi(Vec2 screenPx) const;
    // The topmost raycast target's object at a point, or null.
    SceneObject* TargetAt(Vec2 screenPx) const;
    // The button a tap at this point reaches (the target or its nearest button ancestor).
    UiButton* ButtonAt(Vec2 screenPx) const;
    // The button under a pointer that is still held, or null.
    UiButton* pressedButton() const { return pressed_; }

    // Every active object under the root canvases, in drawing order.
    void ForEachInDrawOrder(const std::function<void(const UiNode&)>& visit) const;

    // Canvases and buttons report themselves.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void Forget(const UiButton* button);

    // Draws every canvas into the bound framebuffer; needs a current GL context.
    void Paint();

private:
    void PaintObject(const UiNode& node);
    // Refills roots_ and returns it.
    const std::vector<Canvas*>& RootCanvasesInOrder() const;
    void Visit(SceneObject& object, const UiNode& parent, const std::function<void(const UiNode&)>& visit) const;

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    mutable std::vector<Canvas*> roots_;  // kept so that its room is reused by every walk
    UiButton* pressed_ = nullptr;
    std::unique_ptr<UiPainter> painter_;
};

}  // namespace platform
