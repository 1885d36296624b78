// The pop-up's fade routine: in over a quarter second, a half-second hold, out over a
// quarter second, then the next item of the batch or the end.
#include "inventory/item_obtained_panel.h"

#include "core/hero.h"
#include "core/sound_effects.h"
#include "inventory/inventory_panel.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_fade_group.h"
#include "platform/ui/ui_image.h"

namespace hollowmere {

void ItemObtainedPanel::Prepare() {
    holdDelay_ = 0.5;
    panel->SetActive(false);
    itemsObtained_.clear();
}

bool ItemObtainedPanel::isShowing() const { return panel && panel->activeInHierarchy(); }

void ItemObtainedPanel::SetItemsObtained(std::vector<int> items) {
    if (items.empty()) return;
    itemsObtained_ = std::move(items);
    currentItemObtainedIdShown_ = 0;
    ShowItemObtained();
}

void ItemObtainedPanel::ShowItemObtained() {
    PlaySoundEffect("On");
    panel->SetActive(true);
    hero().isPaused = true;
    const int item = itemsObtained_[static_cast<size_t>(currentItemObtainedIdShown_)];
    obtainedImage->SetSprite(inventory().ItemSprite(item));
    // One fade at a time: a batch that replaces another must not be ended by the old fade.
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(FadeRoutine(kFadeTime));
}

// Inside the open inventory the hero stays paused until the inventory closes.
void ItemObtainedPanel::HideItemObtained() {
    panel->SetActive(false);
    if (!inventory().isOpen()) hero().isPaused = false;
}

platform::Routine ItemObtainedPanel::FadeRoutine(float fadeTime) {
    co_await Fade(0, 1, fadeTime);
    co_await platform::WaitSeconds{holdDelay_};
    co_await Fade(1, 0, fadeTime);
    fadeRoutine_ = 0;
    NextOrHide();
}

platform::Routine ItemObtainedPanel::Fade(float from, float to, float fadeTime) {
    obtainedSlotFadeGroup->SetAlpha(from);
    co_await platform::NextFrame{};
    for (float p = platform::Time::deltaTime() / fadeTime; p < 1; p += platform::Time::deltaTime() / fadeTime) {
        obtainedSlotFadeGroup->SetAlpha(from + (to - from) * p);
        co_await platform::NextFrame{};
    }
    obtainedSlotFadeGroup->SetAlpha(to);
}

void ItemObtainedPanel::NextOrHide() {
    if (currentItemObtainedIdShown_ < static_cast<int>(itemsObtained_.size()) - 1) {
        ++currentItemObtainedIdShown_;
        ShowItemObtained();
    } else {
        HideItemObtained();
    }
}

REGISTER_COMPONENT(ItemObtainedPanel, platform::Component, FIELD(panel).Required(),
                   FIELD(obtainedSlotFadeGroup).Required(), FIELD(obtainedImage).Required());

}  // namespace hollowmere
