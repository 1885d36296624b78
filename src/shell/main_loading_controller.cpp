// See main_loading_controller.h.
#include "shell/main_loading_controller.h"

#include "platform/scene/registry.h"
#include "shell/scene_names.h"

namespace hollowmere {

// Binds the menu's ways out to scene-name constants and passes them to the inherited fades; the
// tutorial alone takes the background load.
void MainLoadingController::LoadStart() { FadeOutAndLoad(kStartScene); }
void MainLoadingController::LoadTutorial() { FadeOutAndLoadInBackground(kTutorialScene); }
void MainLoadingController::LoadMap() { FadeOutAndLoad(kMapScene); }

REGISTER_COMPONENT(MainLoadingController, LoadingController);

}  // namespace hollowmere
