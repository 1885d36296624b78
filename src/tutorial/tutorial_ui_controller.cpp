// The tutorial's heads-up buttons and their gates. Every button plays "Click" first.
#include "tutorial/tutorial_ui_controller.h"

#include "core/hero.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_paused_controller.h"

namespace hollowmere {

namespace {

// Gates the heads-up buttons by the script's position. The controller's progress counts from 0, so
// value 2 means step3. An inventory press tests that position and the step's stage flags, shows
// the panel, then tells the same step through OpenLesson; a return press asks ItemTaken before it
// moves the hero back. EnableAll and DisableAll only set whether buttons react, while the script's
// gates are tested at the moment of the press.
void SetInteractable(platform::UiButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void TutorialUIController::Prepare() {
    // EnableAll reads the hero's current spot, so the hero must already exist and stand at a spot
    // if the return button is to come on here.
    EnableAll();
    if (inventoryImage) inventoryImage->SetSprite(handSprite);
}

void TutorialUIController::EnableAll() {
    SetInteractable(pauseButton, true);
    SetInteractable(inventoryButton, true);
    const Hero* hero = tutorialManager->tutorialController->hero;
    // Return needs a hero, a current spot and a spot before it. The result is fixed at this call
    // and does not follow the hero, so EnableAll has to run again after a move.
    SetInteractable(returnButton, hero && hero->curSpot && hero->curSpot->prevSpot);
}

void TutorialUIController::DisableAll() {
    SetInteractable(pauseButton, false);
    SetInteractable(inventoryButton, false);
    SetInteractable(returnButton, false);
}

void TutorialUIController::UpdateInventoryButton(int itemId) {
    if (!inventoryImage) return;
    const std::vector<platform::SpriteRef>& items = tutorialManager->tutorialController->itemSprites;
    // With three sprites, ids 0 to 2 show their item, while -1 or 3 falls back to the hand. The
    // sign is tested before the cast to an unsigned type.
    const bool known = itemId >= 0 && static_cast<size_t>(itemId) < items.size();
    inventoryImage->SetSprite(known ? items[static_cast<size_t>(itemId)] : handSprite);
}

void TutorialUIController::PauseButtonClicked() {
    PlaySoundEffect("Click");
    tutorialManager->tutorialPausedController->ShowPanel();
}

void TutorialUIController::InventoryButtonClicked() {
    PlaySoundEffect("Click");
    TutorialInventoryController& inventory = *tutorialManager->tutorialInventoryController;
    const int step = progress();
    // Step 3 may open the inventory at once; steps 5, 6 and 7 must first have reached their box,
    // safe box or keycard. With progress 4 and isBoxReached false, a press only clicks. Once a
    // step's isInventoryOpened is set, its gate is closed.
    const bool opens = (step == 2 && !step3->isInventoryOpened) ||
                       (step == 4 && step5->isBoxReached && !step5->isInventoryOpened) ||
                       (step == 5 && step6->isSafeBoxReached && !step6->isInventoryOpened) ||
                       (step == 6 && step7->isKeycardReached && !step7->isInventoryOpened);
    if (!opens) return;
    inventory.ShowPanel();
    OpenLesson();
}

void TutorialUIController::OpenLesson() {
    // These cases must match the progress values accepted in InventoryButtonClicked; a value added
    // only there would show the panel without telling its step.
    switch (progress()) {
        case 2: step3->OpenInventory(); break;
        case 4: step5->OpenInventory(); break;
        case 5: step6->OpenInventory(); break;
        case 6: step7->OpenInventory(); break;
        default: break;
    }
}

void TutorialUIController::ReturnButtonClicked() {
    PlaySoundEffect("Click");
    // Tested after the click, so a refused press is still heard.
    if (!ItemTaken()) return;
    Hero* hero = tutorialManager->tutorialController->hero;
    if (hero && hero->curSpot) hero->curSpot->MoveBackward();
}

bool TutorialUIController::ItemTaken() const {
    // The cases follow the count from 0, so case 0 asks step1. A value outside the script also
    // lands in the default and refuses.
    switch (progress()) {
        case 0: return step1->isGripTaken;
        case 1: return step2->isBookTaken;
        case 3: return step4->isHeadTaken;
        case 4: return step5->isWheelTaken;
        case 5: return step6->isGiftBoxTaken;
        default: return false;  // steps 3 and 7 never go back by the button
    }
}

int TutorialUIController::progress() const { return tutorialManager->tutorialController->progress; }

REGISTER_COMPONENT(TutorialUIController, platform::Component, FIELD(tutorialManager).Required(), FIELD(pauseButton),
                   FIELD(inventoryButton), FIELD(inventoryImage), FIELD(returnButton), FIELD(handSprite),
                   FIELD(step1).Required(), FIELD(step2).Required(), FIELD(step3).Required(), FIELD(step4).Required(),
                   FIELD(step5).Required(), FIELD(step6).Required(), FIELD(step7).Required(),
                   OPERATION(PauseButtonClicked), OPERATION(InventoryButtonClicked), OPERATION(ReturnButtonClicked));

}  // namespace hollowmere
