// Start-up of the tutorial scene and its back key.
#include "tutorial/tutorial_manager.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/sound_effects.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "shell/tutorial_loading_controller.h"
#include "tutorial/tutorial_complete_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_item_obtained_controller.h"
#include "tutorial/tutorial_item_preview_controller.h"
#include "tutorial/tutorial_paused_controller.h"
#include "tutorial/tutorial_ui_controller.h"

namespace hollowmere {

// Prepares the tutorial's controllers in a fixed order on the first frame, then watches for the
// back key on later ones. The key goes to the frontmost thing that can answer it: the completion
// panel, then the pause panel, then the room itself. Every controller is used without a null test,
// as registration requires them all.
void TutorialManager::OnFirstFrame() {
    GameManager::level = 0;  // however the scene was opened, this is level 0: nothing is saved
    // Comes first because it creates the hero, which the item pop-up and the back key look up
    // through this controller.
    tutorialController->Prepare();
    tutorialUIController->Prepare();
    tutorialPausedController->Prepare();
    tutorialInventoryController->Prepare();
    tutorialItemPreviewController->Prepare();
    tutorialItemObtainedController->Prepare();
    tutorialCompleteController->Prepare();
    tutorialLoadingController->Prepare();
    PlaySoundEffect("Menu");
}

void TutorialManager::Update() {
    // The key acts when it comes up; before the scene is prepared, and once it is leaving, not at all.
    if (!platform::Input::GetBackKeyUp()) return;
    // Until the loading controller accepts input, a released key is dropped, not kept for later.
    if (!tutorialLoadingController->acceptsInput()) return;
    AnswerBackKey();
}

void TutorialManager::AnswerBackKey() {
    // Tested before the pause panel, so once the tutorial is finished the key leads to the main
    // menu.
    if (tutorialCompleteController->panelShown()) {
        tutorialCompleteController->MainMenuButtonClicked();
        return;
    }
    if (tutorialPausedController->panelShown()) {
        tutorialPausedController->CloseButtonClicked();
        return;
    }
    // The key is swallowed here, so it cannot close the inventory past the lesson's close gate or
    // open the pause panel over the pop-up.
    if (tutorialItemObtainedController->isShowing() || tutorialInventoryController->isOpen()) return;
    const Hero* hero = tutorialController->hero;
    // Pausing needs a hero that is standing still; during a walk or an animation the key does
    // nothing.
    if (hero && !hero->isMoving && !hero->isAnimating) tutorialUIController->PauseButtonClicked();
}

REGISTER_COMPONENT(TutorialManager, platform::Component, FIELD(tutorialController).Required(),
                   FIELD(tutorialUIController).Required(), FIELD(tutorialPausedController).Required(),
                   FIELD(tutorialInventoryController).Required(), FIELD(tutorialItemPreviewController).Required(),
                   FIELD(tutorialItemObtainedController).Required(), FIELD(tutorialCompleteController).Required(),
                   FIELD(tutorialLoadingController).Required());

}  // namespace hollowmere
