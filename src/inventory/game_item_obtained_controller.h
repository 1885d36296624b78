// The game scene's item-obtained pop-up: the shared pop-up, pausing the game's hero.
#pragma once

#include "inventory/item_obtained_panel.h"

namespace hollowmere {

class GameManager;

class GameItemObtainedController : public ItemObtainedPanel {
public:
    GameManager* gameManager = nullptr;

protected:
    Hero& hero() const override;
    const InventoryPanel& inventory() const override;
};

}  // namespace hollowmere
