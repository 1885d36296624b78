// The widening, worked out from the screen's proportions whenever the camera is shown and
// on every frame it stays shown (a phone may be turned while the inventory is open).
#include "inventory/preview_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/registry.h"
#include "platform/screen.h"

namespace hollowmere {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
}

float PreviewCameraFit::FieldOfViewFor(float aspect) const {
    if (aspect <= 0 || distance <= 0) return fieldOfView;
    const float needed = 2.0f * std::atan(halfWidth / (aspect * distance)) * kDegrees;
    return std::max(fieldOfView, needed);
}

void PreviewCameraFit::OnEnable() { Fit(); }
void PreviewCameraFit::Update() { Fit(); }

void PreviewCameraFit::Fit() {
    platform::Camera* camera = GetComponent<platform::Camera>();
    const int height = platform::Screen::height();
    if (!camera || height <= 0) return;
    camera->fieldOfView = FieldOfViewFor(static_cast<float>(platform::Screen::width()) / static_cast<float>(height));
}

REGISTER_COMPONENT(PreviewCameraFit, platform::Component, FIELD(fieldOfView), FIELD(halfWidth), FIELD(distance));

}  // namespace hollowmere
