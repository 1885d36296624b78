// See map_loading_controller.h.
#include "shell/map_loading_controller.h"

#include "platform/scene/registry.h"
#include "shell/map_manager.h"
#include "shell/scene_names.h"

namespace hollowmere {

// Ties the map's isAvailable flag to the fades: the end of the fade-in raises it, and the step
// before a fade-out clears it. The main menu takes the plain load, a level the background one.
void MapLoadingController::SetAvailable(bool available) {
    if (mapManager) mapManager->isAvailable = available;
}

void MapLoadingController::FinishFadeIn() { SetAvailable(true); }
void MapLoadingController::BeforeFadeOut() { SetAvailable(false); }

void MapLoadingController::LoadMain() { FadeOutAndLoad(kMainScene); }
void MapLoadingController::LoadLevel() { FadeOutAndLoadInBackground(kGameScene); }

REGISTER_COMPONENT(MapLoadingController, LoadingController, FIELD(mapManager));

}  // namespace hollowmere
