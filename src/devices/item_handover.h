// Items passing between the player's hand and the places in the room that hold them
// (sockets, scale trays): what is in hand, and an item given back with its pop-up.
#pragma once

namespace hollowmere {

class RoomController;

// The item in the player's hand, -1 for none.
int ItemInHand(const RoomController& room);
// Puts the item back into the inventory as it is (no recipe, no saving) and shows it in the pop-up.
void GiveItemBack(RoomController& room, int item);
// Takes the item out of the inventory, out of the hand first.
void TakeItem(RoomController& room, int item);

}  // namespace hollowmere
