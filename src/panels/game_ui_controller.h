// The heads-up buttons over the room: pause, inventory (showing the item in hand), hints,
// return, camera and photos (with the level's photo count), and the turn indicator. The hero
// switches the whole row off while it walks or a scripted sequence runs, and on again after.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"
#include "platform/render/sprite.h"

namespace platform {
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace hollowmere {

class GameManager;

class GameUIController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::UiButton* pauseButton = nullptr;
    platform::UiButton* inventoryButton = nullptr;
    platform::UiImage* inventoryImage = nullptr;
    platform::UiButton* hintsButton = nullptr;
    platform::UiButton* returnButton = nullptr;
    platform::UiButton* cameraButton = nullptr;
    platform::UiButton* photosButton = nullptr;
    platform::UiText* photosText = nullptr;
    platform::UiImage* rotatable = nullptr;
    platform::SpriteRef handSprite;

    // The indicator's tint: faint while a drag turns the view, brighter at rest.
    static constexpr float kRotatableAlpha = 0.375f;
    static constexpr float kRotatableDraggingAlpha = 0.125f;

    void Prepare();
    void EnableAll();
    void DisableAll();
    void UpdateInventoryButton(int itemId);
    void SetRotatable(bool moving);
    void UpdatePhotosCount();

    void PauseButtonClicked();
    void InventoryButtonClicked();
    void HintsButtonClicked();
    void ReturnButtonClicked();
    void CameraButtonClicked();
    void PhotosButtonClicked();

private:
    void SetButtons(bool interactable);
    void ShowRotatable(bool shown);
    void TintRotatable(float alpha);
};

}  // namespace hollowmere
