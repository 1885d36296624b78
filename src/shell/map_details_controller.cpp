// See map_details_controller.h.
#include "shell/map_details_controller.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/sound_effects.h"
#include "panels/panel_shown.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/app/screen.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/map_controller.h"
#include "shell/map_loading_controller.h"
#include "shell/map_manager.h"

namespace hollowmere {

namespace {

// Shows one selected level and starts it on request. MapController calls UpdateDetails when the
// selection changes, and Prepare takes the first selection from the map's currentLevel, so the map
// has to be prepared earlier. Play, continue and a confirmed restart all end in EnterLevel, which
// works from selectedLevel_ and hands over to the loading controller. Placement is separate:
// LayOut computes the sizes, and LayOutPanel applies them at the start and whenever the screen
// size changes.
constexpr int kPackSize = 10;

// An absent object, or one without a UiRect, is passed over, so a panel may lack some of its
// parts.
void SizeAndPlace(platform::SceneObject* object, platform::Vec2 size, platform::Vec2 position) {
    platform::UiRect* r = object ? object->GetComponent<platform::UiRect>() : nullptr;
    if (!r) return;
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
}

}  // namespace

// The preview is the smaller of 0.75 of the width and half the height, and no taller than what
// the header and the two buttons with their gaps leave.
MapDetailsController::Layout MapDetailsController::LayOut(float w, float h, float header, float minButton) {
    Layout l{};
    // A panel of 800 by 1600 with the default header 190 and minimum 170 gives buttons 170 high,
    // as 0.1 of the height is just 160. The room left is 878, the preview min(600, 800, 878) =
    // 600, playY -696 and restartY -914.
    l.buttonHeight = std::max(0.1f * h, minButton);
    float room = h - header - 2 * l.buttonHeight - 3 * 0.03f * h - 0.03f * h;
    // The room can fall below zero on a short panel, so the preview is held at 0: at 1000 by 600
    // with the defaults the room is -2.
    l.preview = std::max(0.0f, std::min({0.75f * w, 0.5f * h, room}));
    // Keeps the buttons usable when the preview shrinks: with no preview, a width of 1000 and a
    // height of 170 they are still 408 wide.
    l.buttonWidth = std::max(l.preview, std::min(0.75f * w, 2.4f * l.buttonHeight));
    l.playY = -l.preview - 2 * 0.03f * h;
    // One button height and one gap of 0.03 of the height below playY, so restart sits under play
    // or continue without overlapping.
    l.restartY = -3 * 0.03f * h - l.preview - l.buttonHeight;
    return l;
}

void MapDetailsController::Prepare() {
    // The confirmation starts hidden, so that the first back key press leaves the map instead of
    // closing a panel.
    ShowPanelObject(restartPanel, false);
    LayOutPanel();
    MapController* map = mapManger ? mapManger->mapController : nullptr;
    UpdateDetails(map ? map->currentLevel : 1);
}

void MapDetailsController::Update() {
    platform::Vec2 screen(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    if (screen != laidOutFor_) LayOutPanel();
}

// Sizes are canvas units; the preview and buttons hang from the top of the body, below the header.
void MapDetailsController::LayOutPanel() {
    // Stored ahead of the panel check, so a missing panel does not cause a new attempt on every
    // frame.
    laidOutFor_ = platform::Vec2(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    platform::UiRect* panelRect = panel ? panel->GetComponent<platform::UiRect>() : nullptr;
    if (!panelRect) return;
    platform::Vec2 size = panelRect->size();
    Layout l = LayOut(size.x, size.y, headerHeight, minButtonHeight);
    SizeAndPlace(levelPreviewImage, {l.preview, l.preview}, {0, 0});
    SizeAndPlace(playButton, {l.buttonWidth, l.buttonHeight}, {0, l.playY});
    // Continue and the coming-soon sign share play's place, which works because UpdateDetails
    // shows exactly one of the three.
    SizeAndPlace(continueButton, {l.buttonWidth, l.buttonHeight}, {0, l.playY});
    SizeAndPlace(restartButton, {l.buttonWidth, l.buttonHeight}, {0, l.restartY});
    SizeAndPlace(comingSoonText, {l.buttonWidth, l.buttonHeight}, {0, l.playY});
}

void MapDetailsController::UpdateDetails(int level) {
    // Later clicks act on this stored number, so it must change together with what the panel
    // shows.
    selectedLevel_ = level;
    // A level without an entry in the list leaves the previous picture in place.
    if (previewImage && level >= 1 && level <= static_cast<int>(previewSprites.size()))
        previewImage->SetSprite(previewSprites[static_cast<size_t>(level - 1)]);
    bool comingSoon = !GameManager::LevelExists(level);
    // Saved data is asked for only when the level exists, so a level still to come can't offer
    // continue or restart.
    bool saved = !comingSoon && SaveLevelVariables::instance && SaveLevelVariables::instance->HasSaveData(level);
    ShowPanelObject(playButton, !comingSoon && !saved);
    ShowPanelObject(continueButton, saved);
    ShowPanelObject(restartButton, saved);
    ShowPanelObject(comingSoonText, comingSoon);

    const SaveMainVariables* progress = SaveMainVariables::instance;
    bool extra = level > kPackSize;
    // Texts and steps use the number within the pack: level 13 is shown as Level 3.
    int inPack = extra ? level - kPackSize : level;
    int packProgress = progress ? (extra ? progress->extraPackProgress : progress->basicPackProgress) : 0;
    if (levelText) levelText->SetText("Level " + std::to_string(inPack));
    ShowPanelObject(prevButton, inPack != 1);
    // Next appears once the current level is completed. With a pack progress of 3 it shows on
    // level 3 and is hidden on level 4, which is open but not done; the tenth level has no next in
    // its pack.
    ShowPanelObject(nextButton, inPack != kPackSize && packProgress >= inPack);
}

bool MapDetailsController::restartShown() const { return PanelObjectShown(restartPanel); }

// --- buttons ---

void MapDetailsController::PrevButtonClicked() {
    PlaySoundEffect("Click");
    if (mapManger && mapManger->mapController) mapManger->mapController->PrevLevel();
}

void MapDetailsController::NextButtonClicked() {
    PlaySoundEffect("Click");
    if (mapManger && mapManger->mapController) mapManger->mapController->NextLevel();
}

// Only a level that is open and in the game is ever entered.
void MapDetailsController::EnterLevel(bool isLoad) {
    // Checked here as well as by the buttons' visibility, because play stays visible for a level
    // that exists but is still closed.
    if (!MapController::CanEnter(selectedLevel_)) return;
    // Both values are set before the fade starts, since the game scene is loaded for them.
    GameManager::level = selectedLevel_;
    GameManager::isLoad = isLoad;
    if (mapManger && mapManger->mapLoadingController) mapManger->mapLoadingController->LoadLevel();
}

void MapDetailsController::PlayButtonClicked() {
    PlaySoundEffect("Click");
    EnterLevel(false);
}

void MapDetailsController::ContinueButtonClicked() {
    PlaySoundEffect("Click");
    EnterLevel(true);
}

void MapDetailsController::RestartButtonClicked() {
    PlaySoundEffect("Click");
    ShowRestartPanel();
}

void MapDetailsController::ShowRestartPanel() { ShowPanelObject(restartPanel, true); }

void MapDetailsController::RestartCloseButtonClicked() {
    PlaySoundEffect("Click");
    ShowPanelObject(restartPanel, false);
}

void MapDetailsController::RestartNoButtonClicked() {
    PlaySoundEffect("Click");
    ShowPanelObject(restartPanel, false);
}

// The level is set before its room is removed: the store removes the room of GameManager::level.
void MapDetailsController::RestartYesButtonClicked() {
    PlaySoundEffect("Click");
    // Tested before anything is removed, so a level that can't be entered keeps its saved room.
    if (!MapController::CanEnter(selectedLevel_)) return;
    GameManager::level = selectedLevel_;
    GameManager::isLoad = false;
    if (SaveLevelVariables::instance) SaveLevelVariables::instance->RemoveSavedData();
    // Comes after the removal, so the fade to the game starts once the old room has been dropped.
    EnterLevel(false);
}

REGISTER_COMPONENT(MapDetailsController, platform::Component, FIELD(mapManger), FIELD(panel), FIELD(restartPanel),
                   FIELD(levelText), FIELD(prevButton), FIELD(nextButton), FIELD(levelPreviewImage),
                   FIELD(previewImage), FIELD(playButton), FIELD(continueButton), FIELD(restartButton),
                   FIELD(comingSoonText), FIELD(previewSprites), FIELD(headerHeight), FIELD(minButtonHeight),
                   OPERATION(PrevButtonClicked), OPERATION(NextButtonClicked), OPERATION(PlayButtonClicked),
                   OPERATION(ContinueButtonClicked), OPERATION(RestartButtonClicked),
                   OPERATION(RestartCloseButtonClicked), OPERATION(RestartNoButtonClicked),
                   OPERATION(RestartYesButtonClicked));

}  // namespace hollowmere
