// What the black fade panel shows while a level's art is still on its way: a bar filling with
// the share that has arrived, and, when the fetch fails, a sentence saying so with a button to
// try again and one (or the back key) to go back to where the player came from. Made from
// "Prefabs/Panels/Download" by the loading controller only when a fetch is not done at once.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiRect;
class UiText;
}  // namespace platform

namespace hollowmere {

class DownloadPanel : public platform::Component {
public:
    static constexpr const char* kPrefab = "Prefabs/Panels/Download";

    enum class Choice { None, Retry, Back };

    platform::UiRect* barFill = nullptr;    // stretched from the left by the share that arrived
    platform::UiText* message = nullptr;
    platform::SceneObject* bar = nullptr;
    platform::SceneObject* buttons = nullptr;  // "TRY AGAIN" and "BACK", shown after a failure

    void ShowProgress(float share);
    void ShowFailure();
    // The player's answer to a failure; None until one is given.
    Choice choice() const { return choice_; }

    void RetryButtonClicked();
    void BackButtonClicked();
    void Update() override;

private:
    Choice choice_ = Choice::None;
};

}  // namespace hollowmere
