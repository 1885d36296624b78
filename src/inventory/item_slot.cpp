// Slot drawing and the slot's tap, handed to the inventory by index.
#include "inventory/item_slot.h"

#include "inventory/inventory_panel.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_image.h"

namespace hollowmere {

// Must run before the slot shows any item, because SetContent asks the inventory stored here for
// the sprite. It ends by leaving the slot empty and unselected.
void ItemSlot::Prepare(int id, InventoryPanel* controller) {
    slotId = id;
    inventory_ = controller;
    slotImage = GetComponent<platform::UiImage>();
    platform::Transform& self = transform();
    // The count is checked before the child is fetched; a slot without children keeps a null
    // itemImage, and SetContent then handles only the background.
    itemImage = self.childCount() > 0 ? self.GetChild(0)->object().GetComponent<platform::UiImage>() : nullptr;
    SetContent(-1, false);
}

void ItemSlot::SetContent(int itemId, bool isSelected) {
    if (itemImage) {
        // With -1 the image is only switched off and keeps its old sprite, so no sprite is looked
        // up for an id that names no item.
        itemImage->enabled = itemId != -1;
        if (itemId != -1) itemImage->sprite = inventory_->ItemSprite(itemId);
    }
    if (slotImage) slotImage->enabled = !isSelected;
}

void ItemSlot::SlotClicked() {
    if (inventory_) inventory_->ItemSlotClicked(slotId);
}

REGISTER_COMPONENT(ItemSlot, platform::Component, FIELD(slotId), OPERATION(SlotClicked));

}  // namespace hollowmere
