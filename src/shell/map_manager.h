// The level map's root. Which pack the map shows is carried into the map scene by `pack`;
// while `isAvailable` is false (during the map's fades) its level buttons ignore touches. On
// its first frame it prepares the map, the details panel and the fade in; the back key closes
// the restart confirmation, or else leads back to the main menu.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class MapController;
class MapDetailsController;
class MapLoadingController;
class MapUIController;

class MapManager : public platform::Component {
public:
    static int pack;  // 0 basic, 1 extra; never stored
    MapController* mapController = nullptr;
    MapUIController* mapUIController = nullptr;
    MapDetailsController* mapDetailsController = nullptr;
    MapLoadingController* mapLoadingController = nullptr;
    bool isAvailable = false;

    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace hollowmere
