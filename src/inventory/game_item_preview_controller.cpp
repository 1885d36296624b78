// Copies of the room's item models for inspection. The copies take this object's layer,
// so only the camera that draws this layer sees them, however the models were authored.
// An item the room gives no picture gets the build's picture, or one photographed here, once.
#include "inventory/game_item_preview_controller.h"

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/item_picture_cache.h"
#include "inventory/item_preview.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

void GameItemPreviewController::Prepare() {
    const std::vector<platform::SceneObject*>& models = gameManager->roomController->itemModels;
    itemObjects1.assign(models.size(), nullptr);
    itemObjects2.assign(models.size(), nullptr);
    for (size_t i = 0; i < models.size(); ++i) {
        itemObjects1[i] = MakeCopy(*models[i]);
        itemObjects2[i] = MakeCopy(*models[i]);
    }
    DrawMissingPictures(gameManager->roomController->itemSprites,
                        gameManager->gameInventoryController->panelCamera->GetComponent<platform::Camera>(),
                        ItemPictureLevelName(GameManager::level));
}

platform::SceneObject* GameItemPreviewController::MakeCopy(const platform::SceneObject& model) {
    platform::SceneObject* copy = platform::Runtime::Get().Clone(model, &transform());
    AdoptLayer(*copy);
    copy->SetActive(true);
    copy->GetComponent<ItemPreview>()->Prepare();
    return copy;
}

int GameItemPreviewController::heldItem() const { return gameManager->gameInventoryController->usedItem; }

REGISTER_COMPONENT(GameItemPreviewController, ItemPreviewSet, FIELD(gameManager).Required());

}  // namespace hollowmere
