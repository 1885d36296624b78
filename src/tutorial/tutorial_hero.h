// The tutorial's hero: a hero that reports its state to the tutorial's heads-up buttons
// instead of the game's, and that knows the tutorial room it stands in.
#pragma once

#include "core/hero.h"

namespace hollowmere {

class TutorialController;

class TutorialHero : public Hero {
public:
    TutorialController* tutorialController = nullptr;  // runtime, set by Prepare

    void Prepare(RoomController* room) override;
    void SetIsAnimating(bool animating) override;
    void SetIsMoving(bool moving) override;

private:
    void UpdateButtons();
};

}  // namespace hollowmere
