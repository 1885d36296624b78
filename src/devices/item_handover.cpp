// Through the room's game manager to its inventory and pop-up.
#include "devices/item_handover.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"

namespace hollowmere {

// Reaches the inventory and pop-up through the room's gameManager, so the manager and its
// controllers must be set before a call.
int ItemInHand(const RoomController& room) { return room.gameManager->gameInventoryController->usedItem; }

void GiveItemBack(RoomController& room, int item) {
    // Appended without a search, so a second copy of an item gets its own entry.
    room.gameManager->gameInventoryController->itemsObtained.push_back(item);
    room.gameManager->gameItemObtainedController->SetItemsObtained({item});
}

void TakeItem(RoomController& room, int item) { room.gameManager->gameInventoryController->RemoveItem(item); }

}  // namespace hollowmere
