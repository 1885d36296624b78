// Placing into and taking from sockets. Taking always gives the socket's item back, even when
// its model has been moved to another socket holding the same item, so no item is ever lost.
#include "devices/combination_object.h"

#include "core/room_controller.h"
#include "devices/item_handover.h"
#include "platform/scene/transform.h"

namespace hollowmere {

namespace {
// Moves items between the inventory and the sockets, keeping the model, the socket's "value" and
// the inventory in step. CombinationObjectAction chooses the direction from "value": -1 places the
// item in hand, 0 or more takes that item out, and a socket without the entry is left alone. The
// action continues no chain of its own; the combination's chain runs instead.
constexpr const char* kValue = "value";
}

bool CombinationObject::ShowInSocket(int item, RoomObject& socket) {
    ItemObjectStruct* model = ModelToPlace(itemObjectsStruct, item);
    if (!model) return false;
    model->itemObject->SetActive(true);
    model->itemObject->transform.SetParent(&socket.transform(), false);
    model->itemObject->transform.localPosition = platform::Vec3(0);
    socket.intValues[kValue] = item;
    return true;
}

void CombinationObject::PlaceObject(int equippedItem, RoomObject* objectPlace) {
    // The item leaves the inventory only after its model is shown, so one without a model stays
    // with the player.
    if (equippedItem >= 0 && ShowInSocket(equippedItem, *objectPlace))
        TakeItem(*roomController, equippedItem);
    NextAction();
}

void CombinationObject::TakeObject(int obtainedItem, RoomObject* objectPlace) {
    if (ItemObjectStruct* model = ModelUnder(itemObjectsStruct, obtainedItem, objectPlace->transform()))
        model->itemObject->SetActive(false);
    GiveItemBack(*roomController, obtainedItem);
    // Emptied before the chain runs, so checkers see the socket as free.
    objectPlace->intValues[kValue] = -1;
    NextAction();
}

void CombinationObjectAction::DoAction() {
    auto it = roomObject->intValues.find(kValue);
    if (it == roomObject->intValues.end()) return;
    if (it->second == -1)
        combinationObject->PlaceObject(ItemInHand(*roomController), roomObject);
    else if (it->second >= 0)
        combinationObject->TakeObject(it->second, roomObject);
}

REGISTER_COMPONENT(CombinationObject, RoomObject, FIELD(roomController).Required(), FIELD(itemObjectsStruct));
REGISTER_COMPONENT(CombinationObjectAction, ObjectAction, FIELD(roomController).Required(),
                   FIELD(roomObject).Required(), FIELD(combinationObject).Required());

}  // namespace hollowmere
