// The level-complete panels: the normal one after levels 1-19 (next level, replay, rate, main
// menu), the last level's after 20, the tutorial's after level 0. Completing records the
// progress, drops the level's saved room and photos, and holds the room still: the hero stays
// paused and the HUD off, so nothing can save the finished level again. Where the next level's
// room is not in the build yet, the next-level button gives way to a note saying so.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class GameManager;

class GameCompleteController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::SceneObject* tutorialPanel = nullptr;
    platform::SceneObject* normalPanel = nullptr;
    platform::SceneObject* extraCompletelPanel = nullptr;
    platform::SceneObject* nextLevelButton = nullptr;  // on the normal panel
    platform::SceneObject* nextLevelNote = nullptr;    // shown instead while the next room is missing

    static constexpr int kLastLevel = 20;

    void Prepare();
    void LevelCompleted(int level);
    // One of the three panels is shown.
    bool panelShown() const;

    void NextLevelButtonClicked();
    void ReplayButtonClicked();
    void MainMenuButtonClicked();
    void RateButtonClicked();

private:
    void HoldTheRoom();
    void ShowPanelFor(int level);
};

}  // namespace hollowmere
