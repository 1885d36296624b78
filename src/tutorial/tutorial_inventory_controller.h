// The tutorial's inventory: the game's panel behaviour, with nothing saved, and every press a
// gate: a slot, use, combine, dismantle or close acts only at the step and in the order that
// the script teaches it, and then tells that step. Any other press does nothing (the buttons'
// click is still heard). The script's item order ties lessons to fixed slots: the book in
// slot 1; grip in 0 and head in 2, combined into the screwdriver in 1; the wheel in 2; the
// gift box in 2, taken apart into the keycard that then lies in 2.
#pragma once

#include "inventory/inventory_panel.h"

namespace hollowmere {

class Step3;
class Step5;
class Step6;
class Step7;
class TutorialManager;

class TutorialInventoryController : public InventoryPanel {
public:
    TutorialManager* tutorialManager = nullptr;
    Step3* step3 = nullptr;
    Step5* step5 = nullptr;
    Step6* step6 = nullptr;
    Step7* step7 = nullptr;

    void ItemSlotClicked(int slotId) override;
    void UseButtonClicked() override;
    void CombineButtonClicked() override;
    void DismantleButtonClicked() override;
    void CloseButtonClicked() override;

protected:
    RoomController& room() const override;
    ItemPreviewSet& previews() const override;
    ItemObtainedPanel& popUp() const override;
    void ShowHud(bool shown) override;
    void ShowHeldItem(int itemId) override;

private:
    int progress() const;
};

}  // namespace hollowmere
