// See background_scaler.h. Single-precision arithmetic in the order written.
#include "shell/background_scaler.h"

#include "platform/app/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

// Computes the view's world size, divides it by the picture's size, and writes the result over the
// object's local scale on the first frame. With an orthographic size of 5 on a 1600 by 800 screen
// the view is 10 high and 20 wide, so a 4 by 5 picture gets the scale (5, 2, 1).
platform::Vec3 BackgroundScaler::FittedScale(float orthographicSize, int screenWidth, int screenHeight,
                                             platform::Vec2 pictureSize, platform::Vec3 current) {
    if (screenHeight <= 0 || pictureSize.x <= 0 || pictureSize.y <= 0) return current;
    float h = orthographicSize + orthographicSize;
    float w = h * static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return {w / pictureSize.x, h / pictureSize.y, 1};
}

void BackgroundScaler::FitImageSizeToScreen() {
    platform::SpriteRenderer* picture = object().GetComponent<platform::SpriteRenderer>();
    // With no camera set, or no sprite renderer on this object, the scale stays as it is.
    if (!camera || !picture) return;
    platform::Bounds bounds = picture->WorldBounds();
    platform::Transform& t = transform();
    t.localScale = FittedScale(camera->orthographicSize, platform::Screen::width(), platform::Screen::height(),
                               {bounds.size.x, bounds.size.y}, t.localScale);
}

REGISTER_COMPONENT(BackgroundScaler, platform::Component, FIELD(camera));

}  // namespace hollowmere
