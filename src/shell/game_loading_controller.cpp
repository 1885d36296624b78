// See game_loading_controller.h.
#include "shell/game_loading_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "persistence/room_loader.h"
#include "persistence/save_level_variables.h"
#include "platform/scene/registry.h"
#include "shell/scene_names.h"

namespace hollowmere {

// Ties the level's state to the base class's fades: the hooks restore the saved room and block or
// free the hero, while the public operations choose the next scene. NextLevel changes the static
// level before the fade, so it first stores the old values for LoadAbandoned to put back.
Hero* GameLoadingController::hero() const { return gameManager ? gameManager->hero() : nullptr; }

void GameLoadingController::BeforeFadeIn() {
    SaveLevelVariables* save = SaveLevelVariables::instance;
    if (!save) return;
    // The reset comes before the isLoad test, so a level started afresh also begins with an
    // emptied store.
    save->Reset();
    if (!GameManager::isLoad) return;
    save->Load(gameManager);
    if (RoomLoader* loader = gameManager->roomController->roomLoader) loader->Load();
}

void GameLoadingController::FinishFadeIn() {
    if (Hero* h = hero()) h->isAnimating = false;
}

void GameLoadingController::BeforeFadeOut() {
    if (Hero* h = hero()) h->isAnimating = true;
}

// Back in the level as it was: the hero stays blocked while its completion panel is up.
void GameLoadingController::LoadAbandoned() {
    // Minus one means that NextLevel did not start this fade, so the level and isLoad were not
    // changed and need no restoring.
    if (levelLeft_ >= 0) {
        GameManager::level = levelLeft_;
        GameManager::isLoad = levelLeftIsLoad_;
        levelLeft_ = -1;
    }
    if (Hero* h = hero(); h && !(gameManager && gameManager->levelCompleted())) h->isAnimating = false;
}

void GameLoadingController::LoadMainMenu() {
    FadeOutAndLoad(MainMenuScene());
}

void GameLoadingController::Restart() { FadeOutAndLoad(kGameScene); }

void GameLoadingController::NextLevel() {
    // FadeOutAndLoad would refuse a second tap too, but only after the level had moved on: from
    // level 4, two taps would leave 6.
    if (!acceptsInput()) return;
    levelLeft_ = GameManager::level;
    levelLeftIsLoad_ = GameManager::isLoad;
    ChooseLevel(GameManager::level + 1);
    FadeOutAndLoad(kGameScene);
}

REGISTER_COMPONENT(GameLoadingController, LoadingController, FIELD(gameManager).Required());

}  // namespace hollowmere
