// See download_panel.h.
#include "shell/download_panel.h"

#include <algorithm>
#include <cmath>

#include "core/sound_effects.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

// Switches the panel between a filling bar and a failure message with two buttons, and keeps the
// player's answer until progress is shown again. The buttons and the back key only record a
// choice; the loading routine that shows the panel polls it each frame and acts on it.
void DownloadPanel::ShowProgress(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    choice_ = Choice::None;
    if (bar) bar->SetActive(true);
    if (buttons) buttons->SetActive(false);
    if (barFill) barFill->anchorMax.x = share;
    // Rounding down keeps 100% for a complete share: 0.999 still reads 99%.
    if (message) message->SetText("Downloading the room… " + std::to_string(static_cast<int>(std::floor(share * 100))) + "%");
}

void DownloadPanel::ShowFailure() {
    if (bar) bar->SetActive(false);
    if (buttons) buttons->SetActive(true);
    if (message) message->SetText("The room could not be downloaded. Check the connection and try again.");
}

void DownloadPanel::RetryButtonClicked() {
    PlaySoundEffect("Click");
    choice_ = Choice::Retry;
}

void DownloadPanel::BackButtonClicked() {
    PlaySoundEffect("Click");
    choice_ = Choice::Back;
}

// The back key answers a failure as the back button does; while the bar fills it waits.
void DownloadPanel::Update() {
    // The test for None keeps the back key from replacing an answer already given by a button.
    if (platform::Input::GetBackKeyUp() && buttons && buttons->activeSelf() && choice_ == Choice::None)
        BackButtonClicked();
}

REGISTER_COMPONENT(DownloadPanel, platform::Component, FIELD(barFill).Required(), FIELD(message).Required(),
                   FIELD(bar).Required(), FIELD(buttons).Required(),
                   OPERATION(RetryButtonClicked), OPERATION(BackButtonClicked));

}  // namespace hollowmere
