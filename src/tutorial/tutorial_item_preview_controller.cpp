// Readying the placed copies.
#include "tutorial/tutorial_item_preview_controller.h"

#include "inventory/item_picture_cache.h"
#include "inventory/item_preview.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

// Goes through the room's item models by index and readies the placed copies of each, then has
// missing item pictures drawn with the inventory panel's camera under the name for level 0. The
// inventory controller must be linked with its panelCamera set, as neither is tested. What is in
// hand is read from the inventory's usedItem, not kept here.
void TutorialItemPreviewController::Prepare() {
    TutorialController& room = *tutorialManager->tutorialController;
    for (size_t i = 0; i < room.itemModels.size(); ++i) {
        for (ItemPreview* copy : {FirstCopy(static_cast<int>(i)), SecondCopy(static_cast<int>(i))}) {
            // A missing copy is skipped without affecting the item's other copy.
            if (!copy) continue;
            AdoptLayer(copy->object());
            copy->Prepare();
        }
    }
    DrawMissingPictures(room.itemSprites,
                        tutorialManager->tutorialInventoryController->panelCamera->GetComponent<platform::Camera>(),
                        ItemPictureLevelName(0));
}

int TutorialItemPreviewController::heldItem() const { return tutorialManager->tutorialInventoryController->usedItem; }

REGISTER_COMPONENT(TutorialItemPreviewController, ItemPreviewSet, FIELD(tutorialManager).Required(),
                   FIELD(itemObjects1), FIELD(itemObjects2));

}  // namespace hollowmere
