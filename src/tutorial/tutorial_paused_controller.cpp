// The tutorial's pause panel. Every button plays "Click" first.
#include "tutorial/tutorial_paused_controller.h"

#include "core/hero.h"
#include "core/sound_effects.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_text.h"
#include "shell/tutorial_loading_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

// Shows and hides the pause panel and keeps the hero's isPaused flag in step with it: ShowPanel
// and HidePanel change both together, and the close and resume buttons end in HidePanel. The main
// menu and restart buttons call the loading controller and touch neither panel nor flag here. The
// music and sound buttons act on the SaveMainVariables singleton and then rewrite their caption
// from it, so a caption holds no state of its own.
void TutorialPausedController::Prepare() { panel->SetActive(false); }

void TutorialPausedController::ShowPanel() {
    panel->SetActive(true);
    SetHeroPaused(true);
    // Both captions are read again at each opening, so a setting changed while the panel was
    // hidden shows correctly.
    UpdateMusicButton();
    UpdateSoundButton();
}

void TutorialPausedController::HidePanel() {
    panel->SetActive(false);
    SetHeroPaused(false);
}

// Asks for activeInHierarchy, so a panel under an inactive parent counts as not shown, as does a
// null one.
bool TutorialPausedController::panelShown() const { return panel && panel->activeInHierarchy(); }

void TutorialPausedController::UpdateMusicButton() {
    const SaveMainVariables* progress = SaveMainVariables::instance;
    // The condition groups as (!progress || musicOn), so without a save instance the caption reads
    // "MUSIC ON".
    if (musicText) musicText->SetText(!progress || progress->musicOn ? "MUSIC ON" : "MUSIC OFF");
}

void TutorialPausedController::UpdateSoundButton() {
    const SaveMainVariables* progress = SaveMainVariables::instance;
    if (soundText) soundText->SetText(!progress || progress->soundOn ? "SOUND ON" : "SOUND OFF");
}

void TutorialPausedController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void TutorialPausedController::ResumeButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void TutorialPausedController::MainMenuButtonClicked() {
    PlaySoundEffect("Click");
    tutorialManager->tutorialLoadingController->LoadMainMenu();
}

void TutorialPausedController::RestartButtonClicked() {
    PlaySoundEffect("Click");
    tutorialManager->tutorialLoadingController->Restart();
}

void TutorialPausedController::MusicButtonClicked() {
    PlaySoundEffect("Click");
    // Without a save instance nothing is switched, but the press still clicks and the caption is
    // still written.
    if (SaveMainVariables* progress = SaveMainVariables::instance) progress->SetMusic();
    UpdateMusicButton();
}

void TutorialPausedController::SoundButtonClicked() {
    PlaySoundEffect("Click");
    if (SaveMainVariables* progress = SaveMainVariables::instance) progress->SetSound();
    UpdateSoundButton();
}

void TutorialPausedController::SetHeroPaused(bool paused) {
    // The hero is looked up at each call; while there is none, the panel still opens and closes
    // and no flag is set.
    if (Hero* hero = tutorialManager->tutorialController->hero) hero->isPaused = paused;
}

REGISTER_COMPONENT(TutorialPausedController, platform::Component, FIELD(tutorialManager).Required(),
                   FIELD(panel).Required(), FIELD(musicText), FIELD(soundText), OPERATION(CloseButtonClicked),
                   OPERATION(ResumeButtonClicked), OPERATION(MainMenuButtonClicked), OPERATION(RestartButtonClicked),
                   OPERATION(MusicButtonClicked), OPERATION(SoundButtonClicked));

}  // namespace hollowmere
