// The demo panel: a button that plays a click and counts its taps on a label. It shows the
// UI pieces working together (canvas, panel image, label, button operation, audio source).
#pragma once

#include "platform/scene/component.h"

namespace platform {
class AudioSource;
class UiText;
}  // namespace platform

namespace hollowmere {

class DemoPanel : public platform::Component {
public:
    platform::UiText* label = nullptr;
    platform::AudioSource* clickSound = nullptr;

    // Bound to the panel's button in the prefab.
    void OnButtonClicked();
    int clicks() const { return clicks_; }

private:
    int clicks_ = 0;
};

}  // namespace hollowmere
