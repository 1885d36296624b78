// See tutorial_loading_controller.h.
#include "shell/tutorial_loading_controller.h"

#include "core/hero.h"
#include "core/room_controller.h"
#include "platform/scene/registry.h"
#include "shell/scene_names.h"

namespace hollowmere {

// Null when the room is unset or holds no hero; the two fade hooks then change nothing.
Hero* TutorialLoadingController::hero() const { return tutorialController ? tutorialController->hero : nullptr; }

void TutorialLoadingController::FinishFadeIn() {
    // isAnimating is the flag that holds the hero: cleared here, set again by BeforeFadeOut.
    if (Hero* h = hero()) h->isAnimating = false;
}

void TutorialLoadingController::BeforeFadeOut() {
    if (Hero* h = hero()) h->isAnimating = true;
}

void TutorialLoadingController::LoadMainMenu() {
    FadeOutAndLoad(MainMenuScene());
}

// Loads the tutorial scene anew, unlike StartLoadingController::Restart, which stays in its scene.
void TutorialLoadingController::Restart() { FadeOutAndLoad(kTutorialScene); }

REGISTER_COMPONENT(TutorialLoadingController, LoadingController, FIELD(tutorialController));

}  // namespace hollowmere
