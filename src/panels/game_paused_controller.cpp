// The pause panel and its restart confirmation. Every button plays "Click" first. The panel
// writes the hero's isPaused itself; the HUD is left as it is.
#include "panels/game_paused_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/sound_effects.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

namespace {

void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const platform::SceneObject* object) { return object && object->activeInHierarchy(); }

// The switches belong to the progress store, which this scene does not carry: the labels show
// a fresh game's settings, both on.
bool MusicOn() { return true; }
bool SoundOn() { return true; }

}  // namespace

void GamePausedController::Prepare() {
    Show(panel, false);
    Show(restartPanel, false);
}

void GamePausedController::ShowPanel() {
    Show(panel, true);
    SetHeroPaused(true);
    UpdateMusicButton();
    UpdateSoundButton();
}

void GamePausedController::HidePanel() {
    Show(panel, false);
    SetHeroPaused(false);
}

void GamePausedController::SetHeroPaused(bool paused) {
    if (Hero* hero = gameManager ? gameManager->hero() : nullptr) hero->isPaused = paused;
}

bool GamePausedController::panelShown() const { return Shown(panel); }
bool GamePausedController::restartPanelShown() const { return Shown(restartPanel); }

void GamePausedController::UpdateMusicButton() {
    if (musicText) musicText->SetText(MusicOn() ? "MUSIC ON" : "MUSIC OFF");
}

void GamePausedController::UpdateSoundButton() {
    if (soundText) soundText->SetText(SoundOn() ? "SOUND ON" : "SOUND OFF");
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
    Show(restartPanel, true);
}

void GamePausedController::RestartCloseButtonClicked() {
    PlaySoundEffect("Click");
    Show(restartPanel, false);
}

void GamePausedController::RestartNoButtonClicked() {
    PlaySoundEffect("Click");
    Show(restartPanel, false);
}

// Leaving the scene, the saved level and the switches belong to the scene transitions and the
// progress stores, which this scene does not carry: the buttons click and, for a restart,
// drop the wish to continue.
void GamePausedController::MainMenuButtonClicked() { PlaySoundEffect("Click"); }

void GamePausedController::RestartYesButtonClicked() {
    PlaySoundEffect("Click");
    GameManager::isLoad = false;
}

void GamePausedController::MusicButtonClicked() {
    PlaySoundEffect("Click");
    UpdateMusicButton();
}

void GamePausedController::SoundButtonClicked() {
    PlaySoundEffect("Click");
    UpdateSoundButton();
}

REGISTER_COMPONENT(GamePausedController, platform::Component, FIELD(gameManager), FIELD(panel), FIELD(restartPanel),
                   FIELD(musicText), FIELD(soundText), OPERATION(CloseButtonClicked), OPERATION(ResumeButtonClicked),
                   OPERATION(MainMenuButtonClicked), OPERATION(RestartButtonClicked), OPERATION(MusicButtonClicked),
                   OPERATION(SoundButtonClicked), OPERATION(RestartCloseButtonClicked),
                   OPERATION(RestartNoButtonClicked), OPERATION(RestartYesButtonClicked));

}  // namespace hollowmere
