// The tutorial's item-obtained pop-up: the game's pop-up, pausing the tutorial's hero and
// leaving it paused while the tutorial's inventory is open.
#pragma once

#include "inventory/item_obtained_panel.h"

namespace hollowmere {

class TutorialManager;

class TutorialItemObtainedController : public ItemObtainedPanel {
public:
    TutorialManager* tutorialManager = nullptr;

protected:
    Hero& hero() const override;
    const InventoryPanel& inventory() const override;
};

}  // namespace hollowmere
