// The hints panel: the pages of the room's current stage, one at a time with previous and
// next, or the closing text once every stage is solved. Each opening asks the room afresh; a
// stage that stays current reopens on the page last seen.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiImage;
}  // namespace platform

namespace hollowmere {

class GameManager;

class GameHintsController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::SceneObject* hintsPanel = nullptr;
    platform::SceneObject* hintsImage = nullptr;  // the picture's frame, sized by Prepare
    platform::UiImage* hintsPreview = nullptr;
    platform::SceneObject* completeText = nullptr;
    platform::SceneObject* prevButton = nullptr;
    platform::SceneObject* nextButton = nullptr;

    void Prepare();
    void ShowPanel();
    void HidePanel();
    void SetContent();
    bool panelShown() const;

    void CloseButtonClicked();
    void PrevButtonClicked();
    void NextButtonClicked();

    int currentHint() const { return currentHint_; }
    int currentPage() const { return currentPage_; }

    // The largest 8:5 frame inside three quarters of a panel of this size.
    static platform::Vec2 FrameSize(platform::Vec2 panelSize);

private:
    void SizeFrame();
    void SetHeroPaused(bool paused);

    std::vector<platform::SpriteRef> hintSprites_;
    int currentHint_ = -1;
    int currentPage_ = 0;
};

}  // namespace hollowmere
