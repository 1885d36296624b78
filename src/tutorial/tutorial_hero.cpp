// The tutorial hero's start and its switching of the tutorial's heads-up buttons.
#include "tutorial/tutorial_hero.h"

#include "core/sound_effects.h"
#include "platform/scene/registry.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_ui_controller.h"

namespace hollowmere {

// The base start, with the room kept as the tutorial's: the game's heads-up display, reached
// through the base's room, is never touched here.
void TutorialHero::Prepare(RoomController* room) {
    Hero::Prepare(room);
    tutorialController = static_cast<TutorialController*>(room);
    roomController = nullptr;
}

void TutorialHero::SetIsAnimating(bool animating) {
    isAnimating = animating;
    TutorialUIController* hud = tutorialController->tutorialManager->tutorialUIController;
    if (isAnimating || isMoving) {
        if (hud) hud->DisableAll();
        return;
    }
    PlaySoundEffect("Off");
    if (hud) hud->EnableAll();
}

void TutorialHero::SetIsMoving(bool moving) {
    isMoving = moving;
    isTouched = false;
    UpdateButtons();
}

void TutorialHero::UpdateButtons() {
    TutorialUIController* hud = tutorialController->tutorialManager->tutorialUIController;
    if (!hud) return;
    if (isAnimating || isMoving)
        hud->DisableAll();
    else
        hud->EnableAll();
}

REGISTER_COMPONENT(TutorialHero, Hero);

}  // namespace hollowmere
