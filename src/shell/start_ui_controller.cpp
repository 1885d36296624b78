// See start_ui_controller.h.
#include "shell/start_ui_controller.h"

#include "core/sound_effects.h"
#include "panels/panel_shown.h"
#include "persistence/save_main_variables.h"
#include "platform/app/services.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_text.h"
#include "shell/link_utils.h"
#include "shell/start_loading_controller.h"
#include "shell/start_manager.h"

namespace hollowmere {

namespace {

// Looked up anew on each call and possibly null, so callers test it: without a store the labels
// read ON and the switches change nothing.
SaveMainVariables* Progress() { return SaveMainVariables::instance; }

}  // namespace

void StartUIController::Prepare() { ShowPanel(); }

void StartUIController::ShowOnly(platform::SceneObject* panel) {
    // One pass sets all three panels, so a caller need not know which one was open before.
    for (platform::SceneObject* each : {mainPanel, settingsPanel, resetPanel}) ShowPanelObject(each, each == panel);
}

void StartUIController::ShowPanel() { ShowOnly(mainPanel); }

// Both answers are asked of the panel objects; no flag is kept here that could fall out of step
// with ShowOnly.
bool StartUIController::settingsShown() const { return PanelObjectShown(settingsPanel); }
bool StartUIController::resetShown() const { return PanelObjectShown(resetPanel); }

void StartUIController::UpdateMusicButton() {
    // The `||` is evaluated before the `?:`, so a missing store gives "MUSIC ON"; only a store
    // whose musicOn is false gives "MUSIC OFF".
    if (musicText) musicText->SetText(!Progress() || Progress()->musicOn ? "MUSIC ON" : "MUSIC OFF");
}

void StartUIController::UpdateSoundButton() {
    if (soundText) soundText->SetText(!Progress() || Progress()->soundOn ? "SOUND ON" : "SOUND OFF");
}

// --- buttons ---

void StartUIController::PlayButtonClicked() {
    PlaySoundEffect("Click");
    if (startManager && startManager->startLoadingController) startManager->startLoadingController->LoadMain();
}

void StartUIController::SettingsButtonClicked() {
    PlaySoundEffect("Click");
    ShowOnly(settingsPanel);
    // The labels are refreshed on each opening from the start panel, which also covers a reset
    // made since. The two ways back from the confirmation skip this, as neither touches a switch.
    UpdateMusicButton();
    UpdateSoundButton();
}

void StartUIController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    ShowOnly(mainPanel);
}

void StartUIController::MusicButtonClicked() {
    PlaySoundEffect("Click");
    if (Progress()) Progress()->SetMusic();
    // Must follow SetMusic, because the label is read back from the store and would otherwise show
    // the state before the click.
    UpdateMusicButton();
}

void StartUIController::SoundButtonClicked() {
    PlaySoundEffect("Click");
    if (Progress()) Progress()->SetSound();
    UpdateSoundButton();
}

void StartUIController::ResetButtonClicked() {
    PlaySoundEffect("Click");
    ShowOnly(resetPanel);
}

// Does the same as ResetNoClicked; this is the one StartManager calls for the back key.
void StartUIController::ResetClosedClicked() {
    PlaySoundEffect("Click");
    ShowOnly(settingsPanel);
}

void StartUIController::ResetNoClicked() {
    PlaySoundEffect("Click");
    ShowOnly(settingsPanel);
}

// The start panel is back at once; the fade to black and back follows.
void StartUIController::ResetYesClicked() {
    PlaySoundEffect("Click");
    if (Progress()) Progress()->ResetData();
    if (startManager && startManager->startLoadingController) startManager->startLoadingController->Restart();
    // Restart loads no scene, so without this the confirmation would still be open when the
    // picture returns.
    ShowPanel();
}

void StartUIController::RateButtonClicked() {
    PlaySoundEffect("Click");
    LinkUtils::RateApp();
}

void StartUIController::PrivacyButtonClicked() {
    platform::Log("Clicked");
    LinkUtils::PrivacyPolicy();
}

// No field is marked Required, hence the null tests on startManager and the two texts before they
// are used.
REGISTER_COMPONENT(StartUIController, platform::Component, FIELD(startManager), FIELD(mainPanel),
                   FIELD(settingsPanel), FIELD(resetPanel), FIELD(musicText), FIELD(soundText),
                   OPERATION(PlayButtonClicked), OPERATION(SettingsButtonClicked), OPERATION(CloseButtonClicked),
                   OPERATION(MusicButtonClicked), OPERATION(SoundButtonClicked), OPERATION(ResetButtonClicked),
                   OPERATION(ResetClosedClicked), OPERATION(ResetNoClicked), OPERATION(ResetYesClicked),
                   OPERATION(RateButtonClicked), OPERATION(PrivacyButtonClicked));

}  // namespace hollowmere
