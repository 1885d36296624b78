// Start-up of the game scene and the back-key chain. Start-up runs once, on the manager's
// first frame, after every component of the scene file exists; the room's own first-frame
// work (hiders and the like) runs after the whole sequence.
#include "core/game_manager.h"

#include "platform/app/screen.h"

#include "core/hero.h"
#include "core/interactable.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "inventory/game_item_preview_controller.h"
#include "panels/game_complete_controller.h"
#include "panels/game_hints_controller.h"
#include "panels/game_paused_controller.h"
#include "panels/game_photos_controller.h"
#include "panels/screenshot_handler.h"
#include "panels/game_ui_controller.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "persistence/room_loader.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "shell/game_loading_controller.h"

namespace hollowmere {

int GameManager::level = 1;
bool GameManager::isLoad = false;

std::string GameManager::RoomTemplatePath(int roomLevel) {
    std::string n = std::to_string(roomLevel);
    return "Prefabs/Rooms/Room " + n + "/room_" + n + "_controller";
}

bool GameManager::LevelExists(int roomLevel) { return platform::Resources::PrefabExists(RoomTemplatePath(roomLevel)); }

Hero* GameManager::hero() const { return roomController ? roomController->hero : nullptr; }

void GameManager::OnFirstFrame() {
    CreateRoom();
    DropEarlierPhotos();
    roomController->Prepare();
    WireHero();
    PreparePanels();
    OpenRoom();
    SettleAfterLoaders();
    RecordLevel();
    PlaySoundEffect("Menu");
    started_ = true;
    platform::Screen::SetKeptAwake(true);  // a long look at the room must not dim the screen
}

void GameManager::OnDestroy() { platform::Screen::SetKeptAwake(false); }

// A missing template, or one without a RoomController on its root, is a content error.
void GameManager::CreateRoom() {
    std::string path = RoomTemplatePath(level);
    platform::SceneObject* room = platform::Runtime::Get().Instantiate(path);
    roomController = room ? room->GetComponent<RoomController>() : nullptr;
    if (!roomController)
        platform::ExitWithContentError(
            platform::ContentError(path + ": the room's root object carries no RoomController"));
    roomController->gameManager = this;
    roomController->host = &host_;
    if (roomController->roomLoader) roomController->roomLoader->gameManager = this;
}

// A fresh start of the level begins without the photos of an earlier attempt.
void GameManager::DropEarlierPhotos() {
    if (!isLoad && gamePhotosController) gamePhotosController->DeleteFolder();
}

void GameManager::WireHero() {
    Hero* h = hero();
    if (h && h->screenshotHandler) h->screenshotHandler->gameManager = this;
}

// Panels a scene does not carry are skipped; the order of the others stands. The loading
// controller comes last: it restores a continued room before its fade-in starts.
void GameManager::PreparePanels() {
    if (gameUIController) gameUIController->Prepare();
    if (gamePausedController) gamePausedController->Prepare();
    if (gameHintsController) gameHintsController->Prepare();
    if (gamePhotosController) gamePhotosController->Prepare();
    if (gameInventoryController) gameInventoryController->Prepare();
    if (gameItemPreviewController) gameItemPreviewController->Prepare();
    if (gameItemObtainedController) gameItemObtainedController->Prepare();
    if (gameCompleteController) gameCompleteController->Prepare();
    if (gameLoadingController) gameLoadingController->Prepare();
}

// The hero waits, blocked, for the scene's fade-in; a scene without one opens the room at once.
void GameManager::OpenRoom() {
    if (gameLoadingController) return;
    if (Hero* h = hero()) h->isAnimating = false;
}

void GameManager::SettleAfterLoaders() {
    for (RoomObject* afterLoader : roomController->afterLoaders) afterLoader->AfterLoad();
}

void GameManager::RecordLevel() {
    if (SaveMainVariables::instance) SaveMainVariables::instance->SetLastLevel(level);
}

// A scene without the completion panel ends the level with its sound alone.
void GameManager::LevelCompleted(int completedLevel) {
    levelCompleted_ = true;
    if (gameCompleteController)
        gameCompleteController->LevelCompleted(completedLevel);
    else
        PlaySoundEffect("Rise");
}

// --- back key ---

void GameManager::Update() {
    // The key acts when it comes up, not while it is held.
    if (platform::Input::GetBackKeyUp()) AnswerBackKey();
}

// Nothing answers before start-up has run or once the scene is on its way out.
void GameManager::AnswerBackKey() {
    if (!started_ || (gameLoadingController && !gameLoadingController->acceptsInput())) return;
    if (gameCompleteController && gameCompleteController->panelShown()) {
        gameCompleteController->MainMenuButtonClicked();
        return;
    }
    GamePausedController* paused = gamePausedController;
    if (paused && paused->restartPanelShown()) {
        paused->RestartCloseButtonClicked();
        return;
    }
    if (paused && paused->panelShown()) {
        paused->CloseButtonClicked();
        return;
    }
    if (gameHintsController && gameHintsController->panelShown()) {
        gameHintsController->CloseButtonClicked();
        return;
    }
    if (gamePhotosController && gamePhotosController->panelShown()) {
        gamePhotosController->CloseButtonClicked();
        return;
    }
    if (gameItemObtainedController && gameItemObtainedController->isShowing()) return;
    if (gamePhotosController && gamePhotosController->blinkShown()) return;
    Hero* h = hero();
    if (h && (h->isMoving || h->isAnimating)) return;
    if (gameInventoryController && gameInventoryController->isOpen()) {
        gameInventoryController->CloseButtonClicked();
        return;
    }
    if (gameUIController) gameUIController->PauseButtonClicked();
}

// --- the room's host ---

void GameManager::Host::EnableHud() {
    if (manager_.gameUIController) manager_.gameUIController->EnableAll();
}

void GameManager::Host::DisableHud() {
    if (manager_.gameUIController) manager_.gameUIController->DisableAll();
}

void GameManager::Host::SetHudRotatable(bool dragging) {
    if (manager_.gameUIController) manager_.gameUIController->SetRotatable(dragging);
}

REGISTER_COMPONENT(GameManager, platform::Component, FIELD(directionalLights), FIELD(gameUIController),
                   FIELD(gamePausedController), FIELD(gameHintsController), FIELD(gamePhotosController),
                   FIELD(gameInventoryController), FIELD(gameItemPreviewController),
                   FIELD(gameItemObtainedController), FIELD(gameCompleteController), FIELD(gameLoadingController));

}  // namespace hollowmere
