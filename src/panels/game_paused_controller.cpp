// The pause panel and its restart confirmation. Every button plays "Click" first. The panel
// writes the hero's isPaused itself; the HUD is left as it is. The switches are the progress
// store's; leaving goes through the scene's loading controller.
#include "panels/game_paused_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/sound_effects.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "panels/panel_shown.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_text.h"
#include "shell/game_loading_controller.h"

namespace hollowmere {

void GamePausedController::Prepare() {
    ShowPanelObject(panel, false);
    ShowPanelObject(restartPanel, false);
}

void GamePausedController::ShowPanel() {
    ShowPanelObject(panel, true);
    SetHeroPaused(true);
    UpdateMusicButton();
    UpdateSoundButton();
}

void GamePausedController::HidePanel() {
    ShowPanelObject(panel, false);
    SetHeroPaused(false);
}

void GamePausedController::SetHeroPaused(bool paused) {
    if (Hero* hero = gameManager ? gameManager->hero() : nullptr) hero->isPaused = paused;
}

bool GamePausedController::panelShown() const { return PanelObjectShown(panel); }
bool GamePausedController::restartPanelShown() const { return PanelObjectShown(restartPanel); }

void GamePausedController::UpdateMusicButton() {
    if (musicText) musicText->SetText(MusicIsOn() ? "MUSIC ON" : "MUSIC OFF");
}

void GamePausedController::UpdateSoundButton() {
    if (soundText) soundText->SetText(SoundIsOn() ? "SOUND ON" : "SOUND OFF");
}

// --- buttons ---

void GamePausedController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void GamePausedController::ResumeButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void GamePausedController::RestartButtonClicked() {
    PlaySoundEffect("Click");
    ShowPanelObject(restartPanel, true);
}

void GamePausedController::RestartCloseButtonClicked() {
    PlaySoundEffect("Click");
    ShowPanelObject(restartPanel, false);
}

void GamePausedController::RestartNoButtonClicked() {
    PlaySoundEffect("Click");
    ShowPanelObject(restartPanel, false);
}

// The level document keeps what was last saved.
void GamePausedController::MainMenuButtonClicked() {
    PlaySoundEffect("Click");
    if (GameLoadingController* loading = Loading()) loading->LoadMainMenu();
}

// The level's room is dropped before the scene reloads, so it starts fresh even when it was
// entered to be continued. Ignored once the scene is already on its way out.
void GamePausedController::RestartYesButtonClicked() {
    PlaySoundEffect("Click");
    GameLoadingController* loading = Loading();
    if (loading && !loading->acceptsInput()) return;
    GameManager::isLoad = false;
    if (SaveLevelVariables::instance) SaveLevelVariables::instance->RemoveSavedData();
    if (loading) loading->Restart();
}

void GamePausedController::MusicButtonClicked() {
    PlaySoundEffect("Click");
    if (SaveMainVariables::instance) SaveMainVariables::instance->SetMusic();
    UpdateMusicButton();
}

void GamePausedController::SoundButtonClicked() {
    PlaySoundEffect("Click");
    if (SaveMainVariables::instance) SaveMainVariables::instance->SetSound();
    UpdateSoundButton();
}

GameLoadingController* GamePausedController::Loading() const {
    return gameManager ? gameManager->gameLoadingController : nullptr;
}

REGISTER_COMPONENT(GamePausedController, platform::Component, FIELD(gameManager).Required(), FIELD(panel).Required(), FIELD(restartPanel).Required(),
                   FIELD(musicText), FIELD(soundText), OPERATION(CloseButtonClicked), OPERATION(ResumeButtonClicked),
                   OPERATION(MainMenuButtonClicked), OPERATION(RestartButtonClicked), OPERATION(MusicButtonClicked),
                   OPERATION(SoundButtonClicked), OPERATION(RestartCloseButtonClicked),
                   OPERATION(RestartNoButtonClicked), OPERATION(RestartYesButtonClicked));

}  // namespace hollowmere
