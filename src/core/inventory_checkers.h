// Conditions on the player's items: whether the inventory holds an item, and whether an
// item is in hand (-1 asks for an empty hand). Both read the game scene's inventory through
// the room, so they work in the game scene only.
#pragma once

#include "core/object_action.h"

namespace hollowmere {

class RoomController;

class InventoryChecker : public ObjectChecker {
public:
    RoomController* roomController = nullptr;
    int itemId = -1;

    bool Check() override;
};

class EquippedChecker : public ObjectChecker {
public:
    RoomController* roomController = nullptr;
    int itemId = -1;

    bool Check() override;
};

}  // namespace hollowmere
