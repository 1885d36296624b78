// The tutorial scene's fades: in when the scene opens (its end frees the tutorial's hero), out
// to the main menu, or out and into the tutorial again. Leaving, the hero is blocked first.
// See loading_controller.h for the scheme.
#pragma once

#include "shell/loading_controller.h"

namespace hollowmere {

class Hero;
class RoomController;

class TutorialLoadingController : public LoadingController {
public:
    RoomController* tutorialController = nullptr;  // the tutorial's room, whose hero it holds

    void LoadMainMenu();
    void Restart();

protected:
    void FinishFadeIn() override;
    void BeforeFadeOut() override;

private:
    Hero* hero() const;
};

}  // namespace hollowmere
