// The main menu's root: lays the menu out and fades the scene in on its first frame; the back
// key leads back to the start screen.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class MainLoadingController;
class MainUIController;

class MainManager : public platform::Component {
public:
    MainUIController* mainUIController = nullptr;
    MainLoadingController* mainLoadingController = nullptr;

    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace hollowmere
