// See game_complete_controller.h. Every button plays "Click" first.
#include "panels/game_complete_controller.h"

#include <string>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/sound_effects.h"
#include "panels/game_photos_controller.h"
#include "panels/game_ui_controller.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "panels/panel_shown.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "shell/game_loading_controller.h"
#include "shell/link_utils.h"

namespace hollowmere {

// Hides all three panels so that panelShown is false until a level is completed. The next-level
// button and its note are left alone here, since ShowPanelFor sets both before the normal panel
// appears.
void GameCompleteController::Prepare() {
    ShowPanelObject(tutorialPanel, false);
    ShowPanelObject(normalPanel, false);
    ShowPanelObject(extraCompletelPanel, false);
}

bool GameCompleteController::panelShown() const {
    return PanelObjectShown(tutorialPanel) || PanelObjectShown(normalPanel) || PanelObjectShown(extraCompletelPanel);
}

// The room is held before the saved data is removed, so the hero and the HUD are already stopped
// when the level's save goes. The panel comes last, once progress and files are settled.
void GameCompleteController::LevelCompleted(int level) {
    PlaySoundEffect("Rise");
    HoldTheRoom();
    if (SaveMainVariables::instance) SaveMainVariables::instance->CompleteLevel(level);
    if (SaveLevelVariables::instance) SaveLevelVariables::instance->RemoveSavedData();
    // With a gallery in the scene, the gallery deletes its own folder. Without one, the directory
    // named after the level number is removed directly, "7" for level 7.
    if (gameManager && gameManager->gamePhotosController)
        gameManager->gamePhotosController->DeleteFolder();
    else
        platform::RemoveDir(std::to_string(level));  // the level's photos, where no gallery shows them
    ShowPanelFor(level);
}

// Nothing in this class clears the pause or turns the HUD back on: next level, replay and main
// menu all go on through the loading controller.
void GameCompleteController::HoldTheRoom() {
    if (!gameManager) return;
    if (Hero* hero = gameManager->hero()) hero->isPaused = true;
    if (gameManager->gameUIController) gameManager->gameUIController->DisableAll();
}

// Level 20 is tested first, so it never asks whether a room 21 exists. Level 0 gets the tutorial
// panel, and every other number the normal one.
void GameCompleteController::ShowPanelFor(int level) {
    if (level == kLastLevel) {
        ShowPanelObject(extraCompletelPanel, true);
    } else if (level == 0) {
        ShowPanelObject(tutorialPanel, true);
    } else {
        // The button and the note take opposite states, so just one of them shows: after level 7
        // with no room 8, the button is hidden and the note appears. Both are set before the panel
        // is shown, so it opens with the right one in place.
        bool nextRoomExists = GameManager::LevelExists(level + 1);
        ShowPanelObject(nextLevelButton, nextRoomExists);
        ShowPanelObject(nextLevelNote, !nextRoomExists);
        ShowPanelObject(normalPanel, true);
    }
}

// --- buttons ---

void GameCompleteController::NextLevelButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gameLoadingController) gameManager->gameLoadingController->NextLevel();
}

void GameCompleteController::ReplayButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gameLoadingController) gameManager->gameLoadingController->Restart();
}

void GameCompleteController::MainMenuButtonClicked() {
    PlaySoundEffect("Click");
    if (gameManager && gameManager->gameLoadingController) gameManager->gameLoadingController->LoadMainMenu();
}

// Unlike the other three buttons, this one does not involve the loading controller, and the panel
// stays up.
void GameCompleteController::RateButtonClicked() {
    PlaySoundEffect("Click");
    LinkUtils::RateApp();
}

REGISTER_COMPONENT(GameCompleteController, platform::Component, FIELD(gameManager), FIELD(tutorialPanel),
                   FIELD(normalPanel), FIELD(extraCompletelPanel), FIELD(nextLevelButton), FIELD(nextLevelNote),
                   OPERATION(NextLevelButtonClicked), OPERATION(ReplayButtonClicked),
                   OPERATION(MainMenuButtonClicked), OPERATION(RateButtonClicked));

}  // namespace hollowmere
