// Finishing the tutorial.
#include "tutorial/tutorial_complete_controller.h"

#include "core/hero.h"
#include "core/sound_effects.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "shell/tutorial_loading_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_ui_controller.h"

namespace hollowmere {

// Hides the panel at start and brings it up when the tutorial ends, recording the level first and
// shutting off the room last. Once the panel is up, panelShown makes TutorialManager send the back
// key to MainMenuButtonClicked, just as a tap would. Both buttons leave through the loading
// controller.
void TutorialCompleteController::Prepare() { tutorialPanel->SetActive(false); }

void TutorialCompleteController::LevelCompleted(int level) {
    PlaySoundEffect("Rise");
    // Without a SaveMainVariables instance nothing is recorded, but the panel still appears.
    if (SaveMainVariables* progress = SaveMainVariables::instance) progress->CompleteLevel(level);
    tutorialPanel->SetActive(true);
    // The room is over: no tap, drag or heads-up button may act behind the panel.
    if (Hero* hero = tutorialManager->tutorialController->hero) hero->isPaused = true;
    if (TutorialUIController* hud = tutorialManager->tutorialUIController) hud->DisableAll();
}

// False without a panel, and also when a parent of the panel is inactive.
bool TutorialCompleteController::panelShown() const { return tutorialPanel && tutorialPanel->activeInHierarchy(); }

void TutorialCompleteController::ReplayButtonClicked() {
    PlaySoundEffect("Click");
    tutorialManager->tutorialLoadingController->Restart();
}

void TutorialCompleteController::MainMenuButtonClicked() {
    PlaySoundEffect("Click");
    tutorialManager->tutorialLoadingController->LoadMainMenu();
}

REGISTER_COMPONENT(TutorialCompleteController, platform::Component, FIELD(tutorialManager).Required(),
                   FIELD(tutorialPanel).Required(), OPERATION(ReplayButtonClicked), OPERATION(MainMenuButtonClicked));

}  // namespace hollowmere
