// The two item checkers: a look at the list and at the hand, nothing changed.
#include "core/inventory_checkers.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

namespace {
const GameInventoryController& InventoryOf(const RoomController& room) {
    return *room.gameManager->gameInventoryController;
}
}  // namespace

// Hidden items (more than the slots show) count too.
bool InventoryChecker::Check() {
    const std::vector<int>& items = InventoryOf(*roomController).itemsObtained;
    return std::find(items.begin(), items.end(), itemId) != items.end();
}

bool EquippedChecker::Check() { return InventoryOf(*roomController).usedItem == itemId; }

REGISTER_COMPONENT(InventoryChecker, ObjectChecker, FIELD(roomController).Required(), FIELD(itemId).Check(RoomItemId));
REGISTER_COMPONENT(EquippedChecker, ObjectChecker, FIELD(roomController).Required(), FIELD(itemId).Check(RoomItemIdOrNone));

}  // namespace hollowmere
