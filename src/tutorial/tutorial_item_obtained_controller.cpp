// What the tutorial scene puts around its item-obtained pop-up.
#include "tutorial/tutorial_item_obtained_controller.h"

#include "platform/scene/registry.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

// Supplies the base pop-up with the tutorial's hero and inventory, looked up through the manager
// on each call. The hero must already exist, which holds once TutorialController::Prepare has run.
Hero& TutorialItemObtainedController::hero() const { return *tutorialManager->tutorialController->hero; }
const InventoryPanel& TutorialItemObtainedController::inventory() const {
    return *tutorialManager->tutorialInventoryController;
}

REGISTER_COMPONENT(TutorialItemObtainedController, ItemObtainedPanel, FIELD(tutorialManager).Required());

}  // namespace hollowmere
