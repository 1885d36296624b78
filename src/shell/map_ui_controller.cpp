// See map_ui_controller.h.
#include "shell/map_ui_controller.h"

#include "core/sound_effects.h"
#include "platform/scene/registry.h"
#include "shell/map_loading_controller.h"
#include "shell/map_manager.h"

namespace hollowmere {

// The click sounds even when the links are unset; only then is the way out skipped, since leaving
// is wholly the map loading controller's work.
void MapUIController::BackButtonClicked() {
    PlaySoundEffect("Click");
    if (mapManager && mapManager->mapLoadingController) mapManager->mapLoadingController->LoadMain();
}

REGISTER_COMPONENT(MapUIController, platform::Component, FIELD(mapManager), OPERATION(BackButtonClicked));

}  // namespace hollowmere
