// Keeps the inventory's item camera wide enough on narrow screens: its vertical angle is the
// authored one unless that would show less than `halfWidth` to each side at `distance`, as a
// phone held upright would; then it widens just enough for two items side by side.
#pragma once

#include "platform/component.h"

namespace hollowmere {

class PreviewCameraFit : public platform::Component {
public:
    float fieldOfView = 30;  // vertical, degrees, on wide screens
    float halfWidth = 0.4f;  // scene units that must show left and right of the centre
    float distance = 1.5f;   // from the camera to the models

    // The vertical angle for a screen of this width over height.
    float FieldOfViewFor(float aspect) const;

    void OnEnable() override;
    void Update() override;

private:
    void Fit();
};

}  // namespace hollowmere
