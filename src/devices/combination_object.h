// Sockets that take items from the player's hand and give them back. Each socket is a room
// object whose int "value" is the id of the item in it, -1 when empty; the item's model is
// shown in the socket while it is there. Placing and taking both run the combination's chain,
// which checkers gate on the sockets' values.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "devices/item_object_struct.h"

namespace hollowmere {

class RoomController;

class CombinationObject : public RoomObject {
public:
    std::vector<ItemObjectStruct> itemObjectsStruct;

    // Puts the item in hand into the socket when the combination has a model of it; the
    // chain runs either way.
    void PlaceObject(int equippedItem, RoomObject* objectPlace);
    // Gives the socket's item back to the inventory, with the pop-up, and empties the socket.
    void TakeObject(int obtainedItem, RoomObject* objectPlace);
    // Shows a model of the item in the socket and records it there; false without a model.
    // The room's restore uses this too.
    bool ShowInSocket(int item, RoomObject& socket);

    void OnClicked() override {}
};

class CombinationObjectAction : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    RoomObject* roomObject = nullptr;  // the socket
    CombinationObject* combinationObject = nullptr;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
