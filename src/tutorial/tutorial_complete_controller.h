// The tutorial's completion panel: the tutorial is recorded as finished, and the player may
// play it again or go to the main menu. While it shows, the hero is paused and the heads-up
// buttons are off, so nothing in the room answers any more.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class TutorialManager;

class TutorialCompleteController : public platform::Component {
public:
    TutorialManager* tutorialManager = nullptr;
    platform::SceneObject* tutorialPanel = nullptr;

    void Prepare();
    void LevelCompleted(int level);
    bool panelShown() const;

    void ReplayButtonClicked();
    void MainMenuButtonClicked();
};

}  // namespace hollowmere
