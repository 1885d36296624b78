// The game scene's inventory panel: the shared panel behaviour, wired to the game manager's
// room, heads-up buttons, previews and pop-up. Combine and dismantle save the level here.
#pragma once

#include "inventory/inventory_panel.h"

namespace hollowmere {

class GameManager;

class GameInventoryController : public InventoryPanel {
public:
    GameManager* gameManager = nullptr;

protected:
    RoomController& room() const override;
    ItemPreviewSet& previews() const override;
    ItemObtainedPanel& popUp() const override;
    void ShowHud(bool shown) override;
    void ShowHeldItem(int itemId) override;
    void SaveLevel() override;
};

}  // namespace hollowmere
