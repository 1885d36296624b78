// Gallery paging, deleting and the flash; see game_photos_controller.h. Every button plays
// "Click" first.
#include "panels/game_photos_controller.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/sound_effects.h"
#include "panels/game_ui_controller.h"
#include "panels/image_utils.h"
#include "panels/photo_files.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

namespace {

// Keeps the list of a level's photos in step with its folder, pages through it in a panel and runs
// the white flash. Prepare fills photos from disk, AddPhoto appends to it and DeleteButtonClicked
// erases from it; currentPhoto_ indexes that same list. The HUD takes its number from the list, so
// RefreshHudCount has to follow a change to it. The panel and the flash share the hero's isPaused
// flag: ShowPanel sets it, HidePanel and the end of Blink clear it.
constexpr float kPixelsPerUnit = 100;

void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GamePhotosController::Prepare() {
    Show(panel, false);
    if (blinkImage) blinkImage->object().SetActive(false);
    photos.clear();
    currentPhoto_ = 0;
    // A file that does not decode is skipped, so an index into photos need not match the position
    // in the folder listing.
    for (const std::string& path : PhotoFiles::ListOldestFirst(GameManager::level))
        if (platform::SpriteRef sprite = ImageUtils::LoadNewSprite(path, kPixelsPerUnit))
            photos.emplace_back(path, std::move(sprite));
    // The HUD counted before the gallery was read.
    RefreshHudCount();
}

// Removes files only; photos and the HUD count stay as they are until Prepare reads the folder
// again.
void GamePhotosController::DeleteFolder() { platform::RemoveDir(PhotoFiles::Folder(GameManager::level)); }

// Appending keeps the oldest-first order, as the new photo is the latest. The HUD count is left
// alone here and catches up at the end of Blink.
bool GamePhotosController::AddPhoto(const std::string& filePath) {
    platform::SpriteRef sprite = ImageUtils::LoadNewSprite(filePath, kPixelsPerUnit);
    if (!sprite) {
        platform::DeleteFile(filePath);
        return false;
    }
    photos.emplace_back(filePath, std::move(sprite));
    return true;
}

void GamePhotosController::ShowPanel() {
    // Must come before the pause: with no panel opened there would be no close button to let the
    // hero go.
    if (photos.empty()) return;
    Show(panel, true);
    SetHeroPaused(true);
    SetContent();
}

void GamePhotosController::HidePanel() {
    Show(panel, false);
    SetHeroPaused(false);
}

bool GamePhotosController::panelShown() const { return panel && panel->activeInHierarchy(); }
bool GamePhotosController::blinkShown() const { return blinkImage && blinkImage->object().activeInHierarchy(); }

// Deleting the last of three photos leaves index 2 with count 2, so it becomes 1. Index 0 is left
// alone, which keeps it at 0 rather than -1 when the gallery is empty.
void GamePhotosController::ClampCurrent() {
    int count = static_cast<int>(photos.size());
    if (currentPhoto_ > 0 && currentPhoto_ >= count) currentPhoto_ = count - 1;
}

// Preview and arrows are hidden first, so the early return below leaves only the caption showing.
void GamePhotosController::SetContent() {
    if (photoPreview) photoPreview->object().SetActive(false);
    Show(prevButton, false);
    Show(nextButton, false);
    ClampCurrent();
    int count = static_cast<int>(photos.size());
    if (photosText)
        photosText->SetText("PHOTOS (" + std::to_string(currentPhoto_ + 1) + "/" + std::to_string(count) + ")");
    if (currentPhoto_ >= count || !photos[static_cast<size_t>(currentPhoto_)].sprite) return;
    if (photoPreview) {
        photoPreview->SetSprite(photos[static_cast<size_t>(currentPhoto_)].sprite);
        photoPreview->object().SetActive(true);
    }
    // With three photos, index 0 shows only next, index 1 both and index 2 only previous; a single
    // photo shows neither.
    Show(prevButton, currentPhoto_ > 0);
    Show(nextButton, currentPhoto_ < count - 1);
}

void GamePhotosController::SetHeroPaused(bool paused) {
    if (Hero* hero = gameManager ? gameManager->hero() : nullptr) hero->isPaused = paused;
}

void GamePhotosController::RefreshHudCount() {
    if (gameManager && gameManager->gameUIController) gameManager->gameUIController->UpdatePhotosCount();
}

// --- the flash ---

void GamePhotosController::BlinkAnimation() { StartRoutine(Blink()); }

// Up to white in about 0.4 s, one white frame, then down over about 0.8 s; the last fifth is
// cut short.
platform::Routine GamePhotosController::Blink() {
    auto tint = [this](float alpha) {
        if (blinkImage) blinkImage->SetColor(platform::Color(1, 1, 1, alpha));
    };
    // Switched on and made transparent before the first wait, so no frame shows the image in its
    // former colour.
    if (blinkImage) blinkImage->object().SetActive(true);
    float p = 0;
    tint(0);
    co_await platform::NextFrame{};
    while (p < 1) {
        // Doubling the step makes the rise twice as fast as the fall: p passes 0.8 after about 0.4
        // s.
        p += 2 * platform::Time::deltaTime();
        if (p >= 1) break;
        tint(std::clamp(p, 0.0f, 1.0f));
        // Ends the loop after this frame. With 0.15 s frames p runs 0.3, 0.6, 0.9; alpha 0.9 is
        // drawn, then the full white that follows the loop.
        if (p > 0.8f) p = 1;
        co_await platform::NextFrame{};
    }
    p = 0;
    tint(1);
    co_await platform::NextFrame{};
    while (p < 1) {
        p += platform::Time::deltaTime();
        if (p >= 1) break;
        tint(std::clamp(1 - p, 0.0f, 1.0f));
        if (p > 0.8f) p = 1;
        co_await platform::NextFrame{};
    }
    RefreshHudCount();
    if (blinkImage) blinkImage->object().SetActive(false);
    // Ends the pause that ScreenshotHandler::TakePhoto began before it rendered the photo.
    SetHeroPaused(false);
}

// --- buttons ---

void GamePhotosController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void GamePhotosController::PrevButtonClicked() {
    PlaySoundEffect("Click");
    if (currentPhoto_ > 0) {
        --currentPhoto_;
        SetContent();
    }
}

void GamePhotosController::NextButtonClicked() {
    PlaySoundEffect("Click");
    // The size is cast before the subtraction: an empty list gives -1 and the test fails, where an
    // unsigned size would wrap round to a huge number.
    if (currentPhoto_ < static_cast<int>(photos.size()) - 1) {
        ++currentPhoto_;
        SetContent();
    }
}

void GamePhotosController::DeleteButtonClicked() {
    PlaySoundEffect("Click");
    if (currentPhoto_ < 0 || currentPhoto_ >= static_cast<int>(photos.size())) return;
    // A copy, because the erase below destroys the entry that holds the path.
    const std::string path = photos[static_cast<size_t>(currentPhoto_)].filePath;
    if (!platform::FileExists(path)) return;
    platform::DeleteFile(path);
    // Later photos move down one place, so the same index now names the next photo: deleting index
    // 1 of four shows the former index 2 as 2/3.
    photos.erase(photos.begin() + currentPhoto_);
    ClampCurrent();
    if (!photos.empty()) SetContent();
    else HidePanel();
    RefreshHudCount();
}

REGISTER_COMPONENT(GamePhotosController, platform::Component, FIELD(gameManager), FIELD(panel), FIELD(blinkImage),
                   FIELD(photosText), FIELD(photoPreview), FIELD(prevButton), FIELD(nextButton),
                   OPERATION(CloseButtonClicked), OPERATION(PrevButtonClicked), OPERATION(NextButtonClicked),
                   OPERATION(DeleteButtonClicked));

}  // namespace hollowmere
