// See start_manager.h.
#include "shell/start_manager.h"

#include "platform/app/services.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "shell/start_loading_controller.h"
#include "shell/start_ui_controller.h"

namespace hollowmere {

void StartManager::OnFirstFrame() {
    if (startUIController) startUIController->ShowPanel();
    if (startLoadingController) startLoadingController->Prepare();
}

void StartManager::Update() {
    if (platform::Input::GetBackKeyUp()) AnswerBackKey();
}

// Nothing answers before the scene has faded in or once it is on its way out.
void StartManager::AnswerBackKey() {
    if (!startLoadingController || !startLoadingController->acceptsInput() || !startUIController) return;
    if (startUIController->resetShown()) startUIController->ResetClosedClicked();
    else if (startUIController->settingsShown()) startUIController->CloseButtonClicked();
    else platform::RequestQuit();
}

REGISTER_COMPONENT(StartManager, platform::Component, FIELD(startUIController), FIELD(startLoadingController));

}  // namespace hollowmere
