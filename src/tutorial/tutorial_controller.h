// The tutorial's room: the same room data as a level's (starting spot, item pictures and
// models, recipes), plus the script of seven steps and the index of the one running. Unlike a
// level's room it sets neither gravity nor lamps, and it lives in the tutorial scene itself.
#pragma once

#include <vector>

#include "core/room_controller.h"

namespace hollowmere {

class TutorialManager;
class TutorialStep;

class TutorialController : public RoomController {
public:
    TutorialManager* tutorialManager = nullptr;
    int progress = 0;  // runtime: 0 while Step1 runs, up to 6 for Step7
    std::vector<TutorialStep*> steps;

    static constexpr const char* kTutorialHeroTemplate = "Prefabs/Tutorial Hero";
    static constexpr size_t kStepCount = 7;

    // Creates the tutorial's hero at the starting spot and starts the first step.
    void Prepare() override;
    // Called by steps 1 to 6 as they end.
    void NextStep();

    std::optional<platform::ContentProblem> CheckLoaded() const override;
};

}  // namespace hollowmere
