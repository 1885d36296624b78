// Copies of the room's item models for inspection. The copies take this object's layer,
// so only the camera that draws this layer sees them, however the models were authored.
// An item the room gives no picture gets one photographed from its model here, once.
#include "inventory/game_item_preview_controller.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/item_pictures.h"
#include "inventory/item_preview.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

void SetLayerRecursively(platform::SceneObject& object, int layer) {
    object.layer = layer;
    for (platform::Transform* child : object.transform.children()) SetLayerRecursively(child->object(), layer);
}

}  // namespace

void GameItemPreviewController::Prepare() {
    const std::vector<platform::SceneObject*>& models = gameManager->roomController->itemModels;
    itemObjects1.assign(models.size(), nullptr);
    itemObjects2.assign(models.size(), nullptr);
    for (size_t i = 0; i < models.size(); ++i) {
        itemObjects1[i] = MakeCopy(*models[i]);
        itemObjects2[i] = MakeCopy(*models[i]);
    }
    DrawMissingPictures();
}

void GameItemPreviewController::DrawMissingPictures() {
    std::vector<platform::SpriteRef>& pictures = gameManager->roomController->itemSprites;
    if (pictures.size() < itemObjects1.size()) pictures.resize(itemObjects1.size());
    platform::Camera* camera = gameManager->gameInventoryController->panelCamera->GetComponent<platform::Camera>();
    for (size_t i = 0; i < itemObjects1.size(); ++i) {
        if (pictures[i] || !camera) continue;
        platform::SceneObject& copy = *itemObjects1[i];
        ItemPreview& preview = *copy.GetComponent<ItemPreview>();
        copy.transform.localPosition = platform::Vec3(0);
        copy.transform.localScale = preview.defaultScale;
        copy.SetActive(true);
        pictures[i] = DrawItemPicture(*camera, copy, kPictureSize);
        copy.SetActive(false);
    }
}

platform::SceneObject* GameItemPreviewController::MakeCopy(const platform::SceneObject& model) {
    platform::SceneObject* copy = platform::Runtime::Get().Clone(model, &transform());
    SetLayerRecursively(*copy, object().layer);
    copy->SetActive(true);
    copy->GetComponent<ItemPreview>()->Prepare();
    return copy;
}

int GameItemPreviewController::heldItem() const { return gameManager->gameInventoryController->usedItem; }

REGISTER_COMPONENT(GameItemPreviewController, ItemPreviewSet, FIELD(gameManager));

}  // namespace hollowmere
