// Showing and hiding the preview copies.
#include "inventory/item_preview_set.h"

#include "inventory/item_preview.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

ItemPreview* PreviewOf(const std::vector<platform::SceneObject*>& copies, int itemId) {
    if (itemId < 0 || itemId >= static_cast<int>(copies.size()) || !copies[static_cast<size_t>(itemId)])
        return nullptr;
    return copies[static_cast<size_t>(itemId)]->GetComponent<ItemPreview>();
}

}  // namespace

void ItemPreviewSet::HideAllItemPreviews() {
    for (platform::SceneObject* copy : itemObjects1)
        if (copy) copy->SetActive(false);
    for (platform::SceneObject* copy : itemObjects2)
        if (copy) copy->SetActive(false);
}

void ItemPreviewSet::SetItemPreview() {
    HideAllItemPreviews();
    if (ItemPreview* held = FirstCopy(heldItem())) held->object().SetActive(true);
}

ItemPreview* ItemPreviewSet::FirstCopy(int itemId) const { return PreviewOf(itemObjects1, itemId); }
ItemPreview* ItemPreviewSet::SecondCopy(int itemId) const { return PreviewOf(itemObjects2, itemId); }

REGISTER_COMPONENT(ItemPreviewSet, platform::Component);

}  // namespace hollowmere
