// Canvas scaling and registration with the UI system; see ui_canvas.h.
#include "platform/ui/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/registry.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_system.h"

namespace platform {

// Computes how many pixels one canvas unit covers, and adds the canvas to UiSystem on enable and
// removes it on disable or destroy. scaleFactor reads the screen size on each call and picks
// ShortSideScaleFor or this blend; both give 1 for a reference that is not positive. Blending
// logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a plain average
// gives 1.25.
float Canvas::ScaleFor(Vec2 screenSize, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    float t = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log2(screenSize.x / reference.x);
    float logHeight = std::log2(screenSize.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::ShortSideScaleFor(Vec2 screenSize, Vec2 reference) {
    float referenceShort = std::min(reference.x, reference.y);
    if (referenceShort <= 0) return 1;
    // Against 1920x1080, screens of 1920x1080 and 1080x1920 both give 1.
    return std::min(screenSize.x, screenSize.y) / referenceShort;
}

float Canvas::scaleFactor() const {
    Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (matchShortSide) return ShortSideScaleFor(screen, referenceResolution);
    return ScaleFor(screen, referenceResolution, matchWidthOrHeight);
}

void Canvas::OnCreate() { Runtime::Get().system<UiSystem>(); }
void Canvas::OnEnable() { Runtime::Get().system<UiSystem>().AddCanvas(this); }
void Canvas::OnDisable() {
    if (UiSystem* ui = Runtime::Get().findSystem<UiSystem>()) ui->RemoveCanvas(this);
}
void Canvas::OnDestroy() { OnDisable(); }

REGISTER_COMPONENT(Canvas, Component, FIELD(referenceResolution), FIELD(matchWidthOrHeight), FIELD(matchShortSide), FIELD(sortingOrder));

}  // namespace platform
