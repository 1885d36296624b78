// ObtainItem and RemoveItem, through the room's inventory and pop-up.
#include "inventory/item_actions.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// Runs two steps of an action chain on the inventory reached through the room's game manager. Each
// finishes its changes before NextAction, so the following step finds the list up to date.
void ObtainItem::DoAction() {
    GameManager& game = *roomController->gameManager;
    // The pop-up takes this copy over by move, which leaves itemIds whole for another run.
    // AddItems must read it before that move.
    std::vector<int> batch = itemIds;
    game.gameInventoryController->AddItems(batch);
    game.gameItemObtainedController->SetItemsObtained(std::move(batch));
    NextAction();
}

void RemoveItem::DoAction() {
    GameInventoryController& inventory = *roomController->gameManager->gameInventoryController;
    for (int id : itemIds) inventory.RemoveItem(id);
    NextAction();
}

REGISTER_COMPONENT(ObtainItem, ObjectAction, FIELD(roomController).Required(), FIELD(itemIds).Check(RoomItemId));
REGISTER_COMPONENT(RemoveItem, ObjectAction, FIELD(roomController).Required(), FIELD(itemIds).Check(RoomItemId));

}  // namespace hollowmere
