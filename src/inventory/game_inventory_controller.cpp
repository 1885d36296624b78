// What the game scene puts around its inventory panel.
#include "inventory/game_inventory_controller.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "inventory/game_item_preview_controller.h"
#include "panels/game_ui_controller.h"
#include "persistence/save_level_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

// Carries out the inventory panel's requests through the objects gameManager holds. The room,
// preview and pop-up accessors dereference their pointers unchecked, so those must be set before
// use. The HUD and the level saver are optional: without them the calls do nothing.
RoomController& GameInventoryController::room() const { return *gameManager->roomController; }
ItemPreviewSet& GameInventoryController::previews() const { return *gameManager->gameItemPreviewController; }
ItemObtainedPanel& GameInventoryController::popUp() const { return *gameManager->gameItemObtainedController; }

void GameInventoryController::ShowHud(bool shown) {
    // Switches the HUD's whole object, not just its controller.
    if (GameUIController* hud = gameManager->gameUIController) hud->object().SetActive(shown);
}

void GameInventoryController::ShowHeldItem(int itemId) {
    if (GameUIController* hud = gameManager->gameUIController) hud->UpdateInventoryButton(itemId);
}

void GameInventoryController::SaveLevel() {
    if (SaveLevelVariables::instance) SaveLevelVariables::instance->Save(gameManager);
}

// Required because the accessors and both HUD methods dereference gameManager without a null
// check.
REGISTER_COMPONENT(GameInventoryController, InventoryPanel, FIELD(gameManager).Required());

}  // namespace hollowmere
