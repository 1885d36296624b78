// Slot drawing and the slot's tap, handed to the inventory by index.
#include "inventory/item_slot.h"

#include "inventory/game_inventory_controller.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_image.h"

namespace hollowmere {

void ItemSlot::Prepare(int id, GameInventoryController* controller) {
    slotId = id;
    gameInventoryController_ = controller;
    slotImage = GetComponent<platform::UiImage>();
    platform::Transform& self = transform();
    itemImage = self.childCount() > 0 ? self.GetChild(0)->object().GetComponent<platform::UiImage>() : nullptr;
    SetContent(-1, false);
}

void ItemSlot::SetContent(int itemId, bool isSelected) {
    if (itemImage) {
        itemImage->enabled = itemId != -1;
        if (itemId != -1) itemImage->sprite = gameInventoryController_->ItemSprite(itemId);
    }
    if (slotImage) slotImage->enabled = !isSelected;
}

void ItemSlot::SlotClicked() {
    if (gameInventoryController_) gameInventoryController_->ItemSlotClicked(slotId);
}

REGISTER_COMPONENT(ItemSlot, platform::Component, FIELD(slotId), OPERATION(SlotClicked));

}  // namespace hollowmere
