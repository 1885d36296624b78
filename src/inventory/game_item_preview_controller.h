// The item models shown in the inventory: two ready copies of every item of the room,
// made once at scene start under this object (which the inventory's panel camera sees),
// so that an item can stand beside itself and selecting never creates objects.
#pragma once

#include <vector>

#include "inventory/item_preview_set.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class GameManager;

class GameItemPreviewController : public ItemPreviewSet {
public:
    GameManager* gameManager = nullptr;

    void Prepare();

protected:
    int heldItem() const override;

private:
    platform::SceneObject* MakeCopy(const platform::SceneObject& model);
};

}  // namespace hollowmere
