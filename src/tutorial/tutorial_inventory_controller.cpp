// The tutorial inventory's gates, each row tried from the top; the first that passes acts.
#include "tutorial/tutorial_inventory_controller.h"

#include "core/sound_effects.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_item_obtained_controller.h"
#include "tutorial/tutorial_item_preview_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_ui_controller.h"

namespace hollowmere {

// Lets a press through only when the running index and that step's flags both match, then runs the
// panel's own action followed by the step's hook. The flags work as keys and locks: one set by an
// earlier stage opens a gate, and the gate's own flag, still false, shows it has not been passed.
// A press that matches no row leaves the panel and the step as they were.
void TutorialInventoryController::ItemSlotClicked(int slotId) {
    const int p = progress();
    if (p == 2 && step3->isInventoryOpened && slotId == 1 && !step3->isBookSelected) {
        // At progress 2 with the inventory open, slot 1 passes here; once isBookSelected is true
        // the same tap matches no row.
        ItemSlotClickedAction(1);
        step3->SelectBook();
    } else if (p == 4 && step5->isInventoryOpened && slotId == 0 && !step5->isGripSelected) {
        ItemSlotClickedAction(0);
        step5->SelectGrip();
    } else if (p == 4 && step5->isGripSelected && slotId == 2 && !step5->isHeadSelected) {
        // This row need not test isInventoryOpened, since the grip's row before it already did.
        ItemSlotClickedAction(2);
        step5->SelectHead();
    } else if (p == 4 && step5->isCombined && slotId == 1 && !step5->isScrewdriverSelected) {
        ItemSlotClickedAction(1);
        step5->SelectScrewdriver();
    } else if (p == 5 && step6->isInventoryOpened && slotId == 2 && !step6->isWheelSelected) {
        ItemSlotClickedAction(2);
        step6->SelectWheel();
    } else if (p == 6 && step7->isInventoryOpened && slotId == 2 && !step7->isGiftBoxSelected) {
        ItemSlotClickedAction(2);
        step7->SelectGiftBox();
    } else if (p == 6 && step7->isDismantled && slotId == 2 && !step7->isKeycardSelected) {
        // Shares slot 2 with the gift box. The row above takes the tap while the gift box is
        // unselected, so this one is reached only afterwards.
        ItemSlotClickedAction(2);
        step7->SelectKeycard();
    }
}

// The click sounds before any gate is tried, so a refused press is heard too. Only progress 4, 5
// and 6 have something to use.
void TutorialInventoryController::UseButtonClicked() {
    PlaySoundEffect("Click");
    const int p = progress();
    if (p == 4 && step5->isScrewdriverSelected && !step5->isUsed) {
        UseButtonClickedAction();
        step5->Use();
    } else if (p == 5 && step6->isWheelSelected && !step6->isUsed) {
        UseButtonClickedAction();
        step6->Use();
    } else if (p == 6 && step7->isKeycardSelected && !step7->isUsed) {
        UseButtonClickedAction();
        step7->Use();
    }
}

void TutorialInventoryController::CombineButtonClicked() {
    PlaySoundEffect("Click");
    // Both parts must be selected; with the grip alone the button only clicks.
    if (progress() == 4 && step5->isInventoryOpened && step5->isGripSelected && step5->isHeadSelected &&
        !step5->isCombined) {
        CombineButtonClickedAction();
        step5->Combine();
    }
}

void TutorialInventoryController::DismantleButtonClicked() {
    PlaySoundEffect("Click");
    if (progress() == 6 && step7->isGiftBoxSelected && !step7->isDismantled) {
        DismantleButtonClickedAction();
        step7->Dismantle();
    }
}

// Progress 2 is the only index with a close gate, so in the later inventory lessons this button
// cannot close the panel.
void TutorialInventoryController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    if (progress() == 2 && step3->isInventoryOpened && step3->isBookSelected && step3->isBookRotated &&
        !step3->isInventoryClosed) {
        CloseAction();
        step3->CloseInventory();
    }
}

// Through this and the next two overrides the base panel works on the tutorial's room, models and
// pop-up. All three follow the manager's links without a null test, so those must be set first.
RoomController& TutorialInventoryController::room() const { return *tutorialManager->tutorialController; }
ItemPreviewSet& TutorialInventoryController::previews() const { return *tutorialManager->tutorialItemPreviewController; }
ItemObtainedPanel& TutorialInventoryController::popUp() const {
    return *tutorialManager->tutorialItemObtainedController;
}

// Switches the whole heads-up object rather than single buttons, and does nothing if there is
// none.
void TutorialInventoryController::ShowHud(bool shown) {
    if (TutorialUIController* hud = tutorialManager->tutorialUIController) hud->object().SetActive(shown);
}

void TutorialInventoryController::ShowHeldItem(int itemId) {
    if (TutorialUIController* hud = tutorialManager->tutorialUIController) hud->UpdateInventoryButton(itemId);
}

// Counted from zero: 2 is Step3, 4 is Step5, 5 is Step6 and 6 is Step7.
int TutorialInventoryController::progress() const { return tutorialManager->tutorialController->progress; }

REGISTER_COMPONENT(TutorialInventoryController, InventoryPanel, FIELD(tutorialManager).Required(),
                   FIELD(step3).Required(), FIELD(step5).Required(), FIELD(step6).Required(),
                   FIELD(step7).Required());

}  // namespace hollowmere
