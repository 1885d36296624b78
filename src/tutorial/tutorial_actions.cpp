// The tutorial's own actions and checkers.
#include "tutorial/tutorial_actions.h"

#include "platform/scene/registry.h"
#include "tutorial/tutorial_complete_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_item_obtained_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

// Lets action chains in the room change the tutorial and ask about its state, each time going from
// the controller to its manager and on to the part concerned. The two item actions finish their
// work before calling NextAction, so whatever follows in the chain sees the inventory already
// changed. The checkers only read, one the running step's index and the other the item in use.
void TutorialCompleteLevel::DoAction() {
    tutorialController->tutorialManager->tutorialCompleteController->LevelCompleted(0);
}

void TutorialObtainItem::DoAction() {
    TutorialManager& manager = *tutorialController->tutorialManager;
    // A copy, because the list is moved into the pop-up below; itemIds itself stays whole if the
    // action runs again.
    std::vector<int> obtained(itemIds.begin(), itemIds.end());
    manager.tutorialInventoryController->AddItems(obtained);
    manager.tutorialItemObtainedController->SetItemsObtained(std::move(obtained));
    NextAction();
}

void TutorialRemoveItem::DoAction() {
    TutorialInventoryController& inventory = *tutorialController->tutorialManager->tutorialInventoryController;
    for (int id : itemIds) inventory.RemoveItem(id);
    NextAction();
}

// With progress 2 and the list {2, 4}, the "or" form answers true at the first entry, while the
// "and" form answers false at the second.
bool TutorialChecker::Check() {
    const int progress = tutorialController->progress;
    if (isAnd) {
        for (int p : progresses)
            if (p != progress) return false;
        return true;
    }
    for (int p : progresses)
        if (p == progress) return true;
    return false;
}

bool TutorialEquippedChecker::Check() {
    return tutorialController->tutorialManager->tutorialInventoryController->usedItem == itemId;
}

REGISTER_COMPONENT(TutorialCompleteLevel, ObjectAction, FIELD(tutorialController).Required());
REGISTER_COMPONENT(TutorialObtainItem, ObjectAction, FIELD(tutorialController).Required(), FIELD(itemIds));
REGISTER_COMPONENT(TutorialRemoveItem, ObjectAction, FIELD(tutorialController).Required(), FIELD(itemIds));
REGISTER_COMPONENT(TutorialChecker, ObjectChecker, FIELD(tutorialController).Required(), FIELD(progresses),
                   FIELD(isAnd));
REGISTER_COMPONENT(TutorialEquippedChecker, ObjectChecker, FIELD(tutorialController).Required(), FIELD(itemId));

}  // namespace hollowmere
