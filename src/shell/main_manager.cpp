// See main_manager.h.
#include "shell/main_manager.h"

#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "shell/main_loading_controller.h"
#include "shell/main_ui_controller.h"

namespace hollowmere {

// Starts the menu's two controllers, the layout and progress before the loading controller, so the
// menu is in place when its fade is prepared. After that it polls the back key and turns its
// release into a back button click, provided the loading controller accepts input.
void MainManager::OnFirstFrame() {
    if (mainUIController) mainUIController->Prepare();
    if (mainLoadingController) mainLoadingController->Prepare();
}

void MainManager::Update() {
    if (!platform::Input::GetBackKeyUp() || !mainUIController) return;
    if (mainLoadingController && mainLoadingController->acceptsInput()) mainUIController->BackButtonClicked();
}

REGISTER_COMPONENT(MainManager, platform::Component, FIELD(mainUIController), FIELD(mainLoadingController));

}  // namespace hollowmere
