// Readying the placed copies.
#include "tutorial/tutorial_item_preview_controller.h"

#include "inventory/item_preview.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

void TutorialItemPreviewController::Prepare() {
    const size_t models = tutorialManager->tutorialController->itemModels.size();
    for (size_t i = 0; i < models; ++i) {
        if (ItemPreview* first = FirstCopy(static_cast<int>(i))) first->Prepare();
        if (ItemPreview* second = SecondCopy(static_cast<int>(i))) second->Prepare();
    }
}

int TutorialItemPreviewController::heldItem() const { return tutorialManager->tutorialInventoryController->usedItem; }

REGISTER_COMPONENT(TutorialItemPreviewController, ItemPreviewSet, FIELD(tutorialManager), FIELD(itemObjects1),
                   FIELD(itemObjects2));

}  // namespace hollowmere
