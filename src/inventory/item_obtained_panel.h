// The item-obtained pop-up, shared by the game and the tutorial. It presents newly obtained
// items one after another: each picture fades in, holds, fades out, with the sound "On". The
// hero stays paused while it shows. A batch that arrives while another is on show replaces it
// from its first item; an empty one is ignored.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiFadeGroup;
class UiImage;
}  // namespace platform

namespace hollowmere {

class Hero;
class InventoryPanel;

class ItemObtainedPanel : public platform::Component {
public:
    platform::SceneObject* panel = nullptr;
    platform::UiFadeGroup* obtainedSlotFadeGroup = nullptr;
    platform::UiImage* obtainedImage = nullptr;

    static constexpr float kFadeTime = 0.25f;

    void Prepare();
    void SetItemsObtained(std::vector<int> items);
    void ShowItemObtained();
    void HideItemObtained();
    bool isShowing() const;

protected:
    // The scene around the pop-up.
    virtual Hero& hero() const = 0;
    virtual const InventoryPanel& inventory() const = 0;

private:
    platform::Routine FadeRoutine(float fadeTime);
    platform::Routine Fade(float from, float to, float fadeTime);
    void NextOrHide();

    std::vector<int> itemsObtained_;  // the batch on show, not the inventory
    int currentItemObtainedIdShown_ = 0;
    double holdDelay_ = 0;
    platform::RoutineId fadeRoutine_ = 0;
};

}  // namespace hollowmere
