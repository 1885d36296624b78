// What the game scene puts around its item-obtained pop-up.
#include "inventory/game_item_obtained_controller.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// Lends the shared pop-up its hero and inventory by following gameManager afresh on each call, so
// the room controller, its hero and the inventory controller must be in place by then.
Hero& GameItemObtainedController::hero() const { return *gameManager->roomController->hero; }
const InventoryPanel& GameItemObtainedController::inventory() const { return *gameManager->gameInventoryController; }

REGISTER_COMPONENT(GameItemObtainedController, ItemObtainedPanel, FIELD(gameManager).Required());

}  // namespace hollowmere
