// See main_ui_controller.h.
#include "shell/main_ui_controller.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/sound_effects.h"
#include "persistence/save_main_variables.h"
#include "platform/app/screen.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/main_loading_controller.h"
#include "shell/main_manager.h"
#include "shell/map_manager.h"

namespace hollowmere {

// Lays out the menu's three buttons, fills in their progress and turns clicks into scene loads.
// LayOut is plain arithmetic on the panel size, and LayOutButtons applies its result, from Prepare
// and again from Update when the screen size changes. A panel of 1000 by 500 gives a side of
// min(220, 175) = 175 and a gap of 70, so the centres stand at x 255, 500 and 745, all at y -250.
// The click handlers store the choice in a static of GameManager or MapManager, then ask the
// loading controller for the fade.
MainUIController::RowLayout MainUIController::LayOut(platform::Vec2 panelSize) {
    const float w = panelSize.x, h = panelSize.y;
    const float side = std::min(0.22f * w, 0.35f * h);
    const float gap = 0.4f * side;
    const float y = -0.5f * h;
    return {side, {w * 0.5f - side - gap, y}, {w * 0.5f, y}, {w * 0.5f + side + gap, y}};
}

void MainUIController::Prepare() {
    LayOutButtons();
    ShowProgress();
}

void MainUIController::Update() {
    platform::Vec2 screen(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    // The comparison is with the size recorded at the last layout, so an unchanged screen costs no
    // layout work.
    if (screen != laidOutFor_) LayOutButtons();
}

// The buttons are placed from the panel's top-left corner, whatever their anchors said.
void MainUIController::LayOutButtons() {
    // Recorded before the panel is looked up, so that without a panel the layout is not tried
    // again on each frame, but only after the next change of size.
    laidOutFor_ = platform::Vec2(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    platform::UiRect* panelRect = panel ? panel->GetComponent<platform::UiRect>() : nullptr;
    if (!panelRect) return;
    RowLayout row = LayOut(panelRect->size());
    auto place = [&](platform::SceneObject* button, platform::Vec2 centre) {
        platform::UiRect* r = button ? button->GetComponent<platform::UiRect>() : nullptr;
        if (!r) return;
        // Both anchors meet in the top-left corner because LayOut gives its centres from there,
        // with y negative going down. With the anchors apart, the size delta would be added to the
        // span between them instead of being the button's size.
        r->anchorMin = r->anchorMax = platform::Vec2(0, 1);
        r->pivot = platform::Vec2(0.5f, 0.5f);
        r->SetSizeDelta(platform::Vec2(row.side, row.side));
        r->SetAnchoredPosition(centre);
    };
    place(tutorialButton, row.tutorial);
    place(basicPackButton, row.basicPack);
    place(extraPackButton, row.extraPack);
}

void MainUIController::ShowProgress() {
    // Without a save object the menu shows a fresh start: no tutorial and 0 of 10 in both packs.
    const SaveMainVariables* progress = SaveMainVariables::instance;
    bool tutorialDone = progress && progress->isTutorialFinished;
    int basic = progress ? progress->basicPackProgress : 0;
    int extra = progress ? progress->extraPackProgress : 0;
    if (tutorialText) tutorialText->SetText(tutorialDone ? "1 / 1" : "0 / 1");
    if (basicPackText) basicPackText->SetText(std::to_string(basic) + " / 10");
    if (extraPackProgressPlace) extraPackProgressPlace->SetActive(true);
    if (extraPackText) extraPackText->SetText(std::to_string(extra) + " / 10");
}

// --- buttons ---

void MainUIController::TutorialButtonClicked() {
    PlaySoundEffect("Click");
    // Set before the load is requested, as the tutorial is level 0 and the levels of the packs
    // start at 1.
    GameManager::level = 0;
    if (mainManager && mainManager->mainLoadingController) mainManager->mainLoadingController->LoadTutorial();
}

void MainUIController::BasicPackButtonClikced() {
    PlaySoundEffect("Click");
    // The pack is static, so it outlives this scene and the map reads it when it prepares: 0 shows
    // levels 1 to 10, anything else levels 11 to 20.
    MapManager::pack = 0;
    if (mainManager && mainManager->mainLoadingController) mainManager->mainLoadingController->LoadMap();
}

void MainUIController::ExtraPackButtonClikced() {
    PlaySoundEffect("Click");
    MapManager::pack = 1;
    if (mainManager && mainManager->mainLoadingController) mainManager->mainLoadingController->LoadMap();
}

void MainUIController::BackButtonClicked() {
    PlaySoundEffect("Click");
    if (mainManager && mainManager->mainLoadingController) mainManager->mainLoadingController->LoadStart();
}

REGISTER_COMPONENT(MainUIController, platform::Component, FIELD(mainManager), FIELD(panel), FIELD(tutorialButton),
                   FIELD(basicPackButton), FIELD(extraPackButton), FIELD(tutorialText), FIELD(basicPackText),
                   FIELD(extraPackText), FIELD(extraPackProgressPlace), OPERATION(TutorialButtonClicked),
                   OPERATION(BasicPackButtonClikced), OPERATION(ExtraPackButtonClikced), OPERATION(BackButtonClicked));

}  // namespace hollowmere
