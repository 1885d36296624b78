// Creation of room objects: value maps from the level data, then OnStart.
#include "core/interactable.h"

#include "core/object_action.h"
#include "core/room_controller.h"
#include "platform/physics/collider.h"

namespace hollowmere {

void RoomObject::OnCreate() { BuildValueMaps(); }

void RoomObject::BuildValueMaps() {
    boolValues.clear();
    for (const BoolValueStruct& entry : boolValuesStruct) boolValues.emplace(entry.key, entry.value);
    boolValuesStruct = {};
    intValues.clear();
    for (const IntValueStruct& entry : intValuesStruct) intValues.emplace(entry.key, entry.value);
    intValuesStruct = {};
    OnStart();
}

// The array is read anew for every entry: an action may change the list it runs from.
void RoomObject::NextAction() {
    for (size_t i = 0; i < objectActions.size(); ++i) objectActions[i]->Execute();
}

REGISTER_COMPONENT(Interactable, platform::Component, FIELD(roomController), FIELD(colliders));
REGISTER_COMPONENT(RoomObject, Interactable, FIELD(boolValuesStruct), FIELD(intValuesStruct), FIELD(objectActions).Required());

}  // namespace hollowmere
