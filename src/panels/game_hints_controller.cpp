// Paging through the current stage's hints; see game_hints_controller.h. Every button plays
// "Click" first.
#include "panels/game_hints_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "panels/hints_loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace hollowmere {

namespace {

// Accepts null, so the panel code can switch any of its pieces without checking whether the scene
// provides it.
void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Whichever side is too short for 8:5 limits the frame. A 1600x900 panel leaves 1200x675; 675 high
// allows 1080 wide, so the result is 1080x675. An 800x1200 panel leaves 600x900, where the width
// limits, giving 600x375. The last return is reached when the space is already 8:5.
platform::Vec2 GameHintsController::FrameSize(platform::Vec2 panelSize) {
    float w = panelSize.x * 0.75f, h = panelSize.y * 0.75f;
    if (h * 8 / 5 > w) return {w, w * 5 / 8};
    if (w * 5 / 8 > h) return {h * 8 / 5, h};
    return {w, h};
}

void GameHintsController::Prepare() {
    Show(hintsPanel, false);
    SizeFrame();
    hintSprites_.clear();
    currentHint_ = -1;
    currentPage_ = 0;
}

// The panel's rectangle is measured in canvas units, so the frame keeps its proportions on
// every screen.
void GameHintsController::SizeFrame() {
    platform::UiRect* panelRect = hintsPanel ? hintsPanel->GetComponent<platform::UiRect>() : nullptr;
    platform::UiRect* frameRect = hintsImage ? hintsImage->GetComponent<platform::UiRect>() : nullptr;
    // Both rectangles are needed; if either is absent, the frame keeps the size it has.
    if (panelRect && frameRect) frameRect->SetSize(FrameSize(panelRect->size()));
}

void GameHintsController::ShowPanel() {
    HintsLoader* loader = gameManager && gameManager->roomController ? gameManager->roomController->hintsLoader
                                                                      : nullptr;
    // CheckHints is called before currentHint is read, so if the call moves the stage on, the new
    // stage is the one compared below. Without a loader the list is empty and the panel shows the
    // closing text.
    hintSprites_ = loader ? loader->CheckHints() : std::vector<platform::SpriteRef>{};
    int stage = loader ? loader->currentHint : 0;
    SizeFrame();
    Show(hintsPanel, true);
    SetHeroPaused(true);
    // The page is reset only when the stage differs from the one last opened: closing stage 3 on
    // page 2 and reopening it gives page 2 again, while stage 4 starts at page 0.
    if (stage != currentHint_) {
        currentHint_ = stage;
        currentPage_ = 0;
    }
    SetContent();
}

// Everything is switched off first, so each path below turns on only what it needs and nothing
// lingers from the page or stage shown before.
void GameHintsController::SetContent() {
    Show(hintsImage, false);
    Show(completeText, false);
    Show(prevButton, false);
    Show(nextButton, false);
    if (hintSprites_.empty()) {
        Show(completeText, true);
        return;
    }
    Show(hintsImage, true);
    int pages = static_cast<int>(hintSprites_.size());
    // currentPage_ outlives the list it was chosen for, since each opening fetches a new one. This
    // test keeps the index used below within the current list.
    if (currentPage_ >= pages) {
        if (hintsPreview) hintsPreview->SetSprite(hintSprites_[0]);
        return;
    }
    if (hintsPreview) hintsPreview->SetSprite(hintSprites_[static_cast<size_t>(currentPage_)]);
    // Pages count from 0. Of three pages, the first offers only next, the second both and the
    // third only previous; a single page offers neither.
    Show(prevButton, currentPage_ > 0);
    Show(nextButton, currentPage_ < pages - 1);
}

// Clears the hero's pause outright rather than restoring what it was before the panel opened.
void GameHintsController::HidePanel() {
    Show(hintsPanel, false);
    SetHeroPaused(false);
}

bool GameHintsController::panelShown() const { return hintsPanel && hintsPanel->activeInHierarchy(); }

void GameHintsController::SetHeroPaused(bool paused) {
    if (Hero* hero = gameManager ? gameManager->hero() : nullptr) hero->isPaused = paused;
}

// --- buttons ---

void GameHintsController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
}

void GameHintsController::PrevButtonClicked() {
    PlaySoundEffect("Click");
    if (currentPage_ > 0) {
        --currentPage_;
        SetContent();
    }
}

void GameHintsController::NextButtonClicked() {
    PlaySoundEffect("Click");
    // The size is made an int before 1 is taken away, so an empty list gives -1 and the test
    // fails; in size_t it would wrap to a huge number.
    if (currentPage_ < static_cast<int>(hintSprites_.size()) - 1) {
        ++currentPage_;
        SetContent();
    }
}

REGISTER_COMPONENT(GameHintsController, platform::Component, FIELD(gameManager), FIELD(hintsPanel),
                   FIELD(hintsImage), FIELD(hintsPreview), FIELD(completeText), FIELD(prevButton),
                   FIELD(nextButton), OPERATION(CloseButtonClicked), OPERATION(PrevButtonClicked),
                   OPERATION(NextButtonClicked));

}  // namespace hollowmere
