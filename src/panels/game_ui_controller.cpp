// The HUD row: switched on and off as a whole, the return button only where there is a way
// back, the turn indicator only where the view can turn. Every button plays "Click" first.
#include "panels/game_ui_controller.h"

#include <string>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "inventory/game_inventory_controller.h"
#include "panels/game_hints_controller.h"
#include "panels/game_paused_controller.h"
#include "panels/game_photos_controller.h"
#include "panels/screenshot_handler.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

namespace {

// Sets the state of the HUD controls from the game's current state and passes clicks on to the
// panels, the camera and the hero's spot. EnableAll works everything out afresh from the hero's
// curSpot and the gallery, so it needs no memory of what DisableAll switched off.
// UpdateInventoryButton, SetRotatable and UpdatePhotosCount each refresh one part and are called
// when that part changes. Controls the scene does not carry are skipped by null checks.
void SetInteractable(platform::UiButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void GameUIController::Prepare() {
    EnableAll();
    UpdateInventoryButton(-1);
    // Has to follow EnableAll, which switches the hints button on with the rest of the row.
    if (GameManager::level == 0) SetInteractable(hintsButton, false);
}

// Reads curSpot at the moment of the call, so the hero's spot must be set first. Without a hero or
// a spot, the return button and the turn indicator stay off.
void GameUIController::EnableAll() {
    SetButtons(true);
    Hero* hero = gameManager ? gameManager->hero() : nullptr;
    StandSpot* spot = hero ? hero->curSpot : nullptr;
    SetInteractable(returnButton, spot && spot->prevSpot);
    UpdatePhotosCount();
    ShowRotatable(spot && spot->isRotatable);
    TintRotatable(kRotatableAlpha);
}

// The return button is switched separately because SetButtons leaves it out: its state depends on
// the spot and not on the row.
void GameUIController::DisableAll() {
    SetButtons(false);
    SetInteractable(returnButton, false);
    ShowRotatable(false);
}

void GameUIController::SetButtons(bool interactable) {
    for (platform::UiButton* button : {pauseButton, inventoryButton, hintsButton, cameraButton, photosButton})
        SetInteractable(button, interactable);
}

// With five item sprites, ids 0 to 4 show their own picture; -1, 5 or a missing room controller
// give the hand.
void GameUIController::UpdateInventoryButton(int itemId) {
    if (!inventoryImage) return;
    const std::vector<platform::SpriteRef>* items =
        gameManager && gameManager->roomController ? &gameManager->roomController->itemSprites : nullptr;
    bool known = items && itemId >= 0 && static_cast<size_t>(itemId) < items->size();
    // The negative test above runs before the cast, so the index is in range whenever known is
    // true.
    inventoryImage->SetSprite(known ? (*items)[static_cast<size_t>(itemId)] : handSprite);
}

// Changes only the alpha; whether the indicator is visible at all is decided by ShowRotatable.
void GameUIController::SetRotatable(bool moving) {
    TintRotatable(moving ? kRotatableDraggingAlpha : kRotatableAlpha);
}

void GameUIController::ShowRotatable(bool shown) {
    if (rotatable) rotatable->object().SetActive(shown);
}

// The indicator may be drawn in several pictures (a pill and its arrows); all take the tint.
void GameUIController::TintRotatable(float alpha) {
    if (!rotatable) return;
    for (platform::UiImage* part : rotatable->object().GetComponentsInChildren<platform::UiImage>(true))
        part->SetColor(platform::Color(1, 1, 1, alpha));
}

// The count is the gallery's: photos of this level that read back, not every file named .png.
void GameUIController::UpdatePhotosCount() {
    // Reads the gallery's list at the time of the call and keeps no count of its own, so whoever
    // changes the list must call this afterwards. No gallery reads as 0.
    if (!photosText) return;
    GamePhotosController* gallery = gameManager ? gameManager->gamePhotosController : nullptr;
    photosText->SetText(std::to_string(gallery ? gallery->photos.size() : 0));
}

// --- buttons ---

void GameUIController::PauseButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gamePausedController) gameManager->gamePausedController->ShowPanel();
}

void GameUIController::InventoryButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gameInventoryController) gameManager->gameInventoryController->ShowPanel();
}

void GameUIController::HintsButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gameHintsController) gameManager->gameHintsController->ShowPanel();
}

// Only files a request: the handler takes the photo after a later draw. With the level's photos at
// the limit, the click sounds and nothing else happens.
void GameUIController::CameraButtonClicked() {
    PlaySoundEffect("Click");
    Hero* hero = gameManager ? gameManager->hero() : nullptr;
    if (hero && hero->screenshotHandler) hero->screenshotHandler->TakeScreenshot();
}

void GameUIController::PhotosButtonClicked() {
    PlaySoundEffect("Click");
    // ShowPanel returns at once on an empty gallery, so then only the click is heard.
    if (gameManager && gameManager->gamePhotosController) gameManager->gamePhotosController->ShowPanel();
}

void GameUIController::ReturnButtonClicked() {
    PlaySoundEffect("Click");
    Hero* hero = gameManager ? gameManager->hero() : nullptr;
    // Only curSpot is tested here; that there is a spot to go back to was settled by EnableAll,
    // which leaves the button off when prevSpot is null.
    if (hero && hero->curSpot) hero->curSpot->MoveBackward();
}

REGISTER_COMPONENT(GameUIController, platform::Component, FIELD(gameManager).Required(), FIELD(pauseButton),
                   FIELD(inventoryButton), FIELD(inventoryImage), FIELD(hintsButton), FIELD(returnButton),
                   FIELD(cameraButton), FIELD(photosButton), FIELD(photosText), FIELD(rotatable), FIELD(handSprite),
                   OPERATION(PauseButtonClicked), OPERATION(InventoryButtonClicked), OPERATION(HintsButtonClicked),
                   OPERATION(ReturnButtonClicked), OPERATION(CameraButtonClicked), OPERATION(PhotosButtonClicked));

}  // namespace hollowmere
