// The two action steps that put items into the inventory and take them out. Both carry on
// with their chain at once: nothing waits for the pop-up. Neither saves the level.
#pragma once

#include <vector>

#include "core/object_action.h"

namespace hollowmere {

class RoomController;

// Adds the ids in order (duplicates too) and presents them in the pop-up.
class ObtainItem : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    std::vector<int> itemIds;

protected:
    void DoAction() override;
};

// Takes out the first occurrence of each id, in order; an id not held is passed over.
class RemoveItem : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    std::vector<int> itemIds;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
