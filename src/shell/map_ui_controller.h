// The map's back button: back to the main menu.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class MapManager;

class MapUIController : public platform::Component {
public:
    MapManager* mapManager = nullptr;

    void Prepare() {}
    void BackButtonClicked();
};

}  // namespace hollowmere
