// See map_manager.h.
#include "shell/map_manager.h"

#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "shell/map_controller.h"
#include "shell/map_details_controller.h"
#include "shell/map_loading_controller.h"
#include "shell/map_ui_controller.h"

namespace hollowmere {

// Prepares the map scene's controllers in a fixed order and directs the back key. The static pack
// carries the main menu's choice into this scene. The map comes before the details panel, which
// reads its currentLevel, and the loading controller comes last, when both are ready.
int MapManager::pack = 0;

void MapManager::OnFirstFrame() {
    isAvailable = false;
    if (mapController) mapController->Prepare();
    if (mapDetailsController) mapDetailsController->Prepare();
    if (mapLoadingController) mapLoadingController->Prepare();
}

void MapManager::Update() {
    if (!platform::Input::GetBackKeyUp()) return;
    if (!mapLoadingController || !mapLoadingController->acceptsInput()) return;
    // An open restart confirmation takes the key first, so leaving the map from there needs a
    // second press.
    if (mapDetailsController && mapDetailsController->restartShown())
        mapDetailsController->RestartCloseButtonClicked();
    else if (mapUIController)
        mapUIController->BackButtonClicked();
}

REGISTER_COMPONENT(MapManager, platform::Component, FIELD(mapController), FIELD(mapUIController),
                   FIELD(mapDetailsController), FIELD(mapLoadingController));

}  // namespace hollowmere
