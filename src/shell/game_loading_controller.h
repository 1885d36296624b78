// The game scene's fades. Prepare empties the level save store and, when the level is
// continued, loads its document and replays it into the room before the fade in starts; the
// fade in's end frees the hero. Leaving, the hero is blocked first (its flag written directly:
// no sound, the HUD untouched). Every operation after the first fade out has begun is ignored.
#pragma once

#include "shell/loading_controller.h"

namespace hollowmere {

class GameManager;
class Hero;

class GameLoadingController : public LoadingController {
public:
    GameManager* gameManager = nullptr;

    // To the main menu (see shell/scene_names.h while it is being built).
    void LoadMainMenu();
    // The same level again, isLoad as it is.
    void Restart();
    // The level after this one, continued when it has a saved room.
    void NextLevel();


protected:
    void BeforeFadeIn() override;
    void FinishFadeIn() override;
    void BeforeFadeOut() override;
    // The next level's art could not be fetched: this level is GameManager's level again.
    void LoadAbandoned() override;

private:
    Hero* hero() const;
    int levelLeft_ = -1;  // the level NextLevel left, until the next one is under way
    bool levelLeftIsLoad_ = false;
};

}  // namespace hollowmere
