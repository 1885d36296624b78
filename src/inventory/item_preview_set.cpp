// Showing and hiding the preview copies.
#include "inventory/item_preview_set.h"

#include "inventory/item_picture_cache.h"
#include "inventory/item_preview.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

// Visits the object first, then each child's whole subtree. The layer is stored per object, so a
// model built from nested parts needs it written on every part, not just the root.
void SetLayerRecursively(platform::SceneObject& object, int layer) {
    object.layer = layer;
    for (platform::Transform* child : object.transform.children()) SetLayerRecursively(child->object(), layer);
}

// An id that is negative, past the end or on an empty entry gives null, so callers can pass an id
// for "no item" without testing it first. The sign is tested before the cast, since a negative id
// would turn into a huge index.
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

void ItemPreviewSet::AdoptLayer(platform::SceneObject& copy) const { SetLayerRecursively(copy, object().layer); }

void ItemPreviewSet::DrawMissingPictures(std::vector<platform::SpriteRef>& pictures, platform::Camera* camera,
                                         const std::string& level) {
    // The list only grows: 2 pictures for 5 items become 5 entries, the last three empty and so
    // drawn below. Pictures the room already gave keep their places.
    if (pictures.size() < itemObjects1.size()) pictures.resize(itemObjects1.size());
    for (size_t i = 0; i < itemObjects1.size(); ++i) {
        if (pictures[i] || !camera || !itemObjects1[i]) continue;
        platform::SceneObject& copy = *itemObjects1[i];
        ItemPreview& preview = *copy.GetComponent<ItemPreview>();
        // A show may have left the copy off to one side or at another scale, so it is put back at
        // the centre at its recorded full scale. This relies on defaultScale having been recorded
        // already.
        copy.transform.localPosition = platform::Vec3(0);
        copy.transform.localScale = preview.defaultScale;
        // Copies are switched on one at a time and off again before the next, because the camera
        // must have a single model of the layer in front of it.
        copy.SetActive(true);
        pictures[i] = CachedItemPicture(*camera, copy, kPictureSize, level);
        copy.SetActive(false);
    }
}

REGISTER_COMPONENT(ItemPreviewSet, platform::Component);

}  // namespace hollowmere
