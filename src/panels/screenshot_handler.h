// Takes the photos, on the hero's rig: the camera button asks for one, and it is taken once
// the frame after has been drawn. A level keeps at most 20; a photo that cannot be written or
// read back is not taken at all (no flash, no entry, the hero let go at once).
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {
class Camera;
}

namespace hollowmere {

class GameManager;

class ScreenshotHandler : public platform::Component {
public:
    GameManager* gameManager = nullptr;  // runtime, set by the hero's room
    platform::Camera* screenshotCamera = nullptr;

    void TakeScreenshot();
    bool pending() const { return takeScreenshotOnNextFrame_; }

    void Update() override;

private:
    void TakePhoto();
    int photoCount() const;

    bool takeScreenshotOnNextFrame_ = false;
    bool callbackQueued_ = false;
};

}  // namespace hollowmere
