// Stretches a full-screen background picture so that it covers the whole view of an
// orthographic camera, each axis on its own (the picture's aspect is not kept). Computed once,
// on the first frame; a later change of screen size is not followed. Where the screen height
// or the picture's size is zero the picture keeps its scale instead of dividing by it.
#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
}

namespace hollowmere {

class BackgroundScaler : public platform::Component {
public:
    platform::Camera* camera = nullptr;

    void FitImageSizeToScreen();
    // The scale that makes a picture of `pictureSize` (world units, at the current scale)
    // cover a view `orthographicSize` high on a screen of the given pixels; `current` where
    // that cannot be worked out.
    static platform::Vec3 FittedScale(float orthographicSize, int screenWidth, int screenHeight,
                                      platform::Vec2 pictureSize, platform::Vec3 current);

    void OnFirstFrame() override { FitImageSizeToScreen(); }
};

}  // namespace hollowmere
