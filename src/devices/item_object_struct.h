// Which scene object shows which item where items are put down in the room (sockets, scale
// trays). The same lists serve the devices and the room's restore, so both choose models the
// same way: a hidden model of the item first, so that two places holding the same item each
// show a model of their own.
#pragma once

#include <vector>

#include "core/room_controller.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

struct ItemObjectStruct {
    int item = -1;                               // item id, as the inventory counts them
    platform::SceneObject* itemObject = nullptr;  // hidden while the item is not put down
};
REGISTER_RECORD(ItemObjectStruct, FIELD(item).Check(RoomItemId), FIELD(itemObject).Required())

// The model to put down for an item: the first hidden one, else the first of the item
// (which then moves from where it stood). Null when the list has no model of the item.
inline ItemObjectStruct* ModelToPlace(std::vector<ItemObjectStruct>& entries, int item) {
    ItemObjectStruct* first = nullptr;
    for (ItemObjectStruct& entry : entries) {
        if (entry.item != item || !entry.itemObject) continue;
        if (!entry.itemObject->activeSelf()) return &entry;
        if (!first) first = &entry;
    }
    return first;
}

// The model of the item standing under `place`, else null.
inline ItemObjectStruct* ModelUnder(std::vector<ItemObjectStruct>& entries, int item, const platform::Transform& place) {
    for (ItemObjectStruct& entry : entries)
        if (entry.item == item && entry.itemObject && entry.itemObject->transform.parent() == &place &&
            entry.itemObject->activeSelf())
            return &entry;
    return nullptr;
}

// The list position of the item's first entry, or -1.
inline int EntryIndex(const std::vector<ItemObjectStruct>& entries, int item) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].item == item) return static_cast<int>(i);
    return -1;
}

}  // namespace hollowmere
