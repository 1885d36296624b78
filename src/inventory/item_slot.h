// One slot button of the inventory row: a background image on the slot itself and the
// item's picture on its first child. A selected slot shows its picture without the
// background. Taps on slots make no sound.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class UiImage;
}

namespace hollowmere {

class InventoryPanel;

class ItemSlot : public platform::Component {
public:
    platform::UiImage* slotImage = nullptr;  // found by Prepare, on this object
    platform::UiImage* itemImage = nullptr;  // found by Prepare, on the first child
    int slotId = -1;

    void Prepare(int id, InventoryPanel* controller);
    // -1 shows no picture.
    void SetContent(int itemId, bool isSelected);
    // Bound to the slot's button.
    void SlotClicked();

private:
    InventoryPanel* inventory_ = nullptr;
};

}  // namespace hollowmere
