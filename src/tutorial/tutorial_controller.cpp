// The tutorial room's start and its hand-over from step to step.
#include "tutorial/tutorial_controller.h"

#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "tutorial/tutorial_hero.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_step.h"

namespace hollowmere {

// Creates the hero, then walks through the steps by index. The hero must be ready before the first
// step is prepared, and CheckLoaded rejects a list that is not seven long, so steps[0] exists
// here.
void TutorialController::Prepare() {
    platform::SceneObject* heroObject = platform::Runtime::Get().Instantiate(kTutorialHeroTemplate);
    hero = heroObject->GetComponent<Hero>();
    heroObject->transform.SetParent(&transform(), true);
    hero->Prepare(this);
    progress = 0;
    steps[0]->Prepare();
}

void TutorialController::NextStep() {
    // With seven steps, progress 6 gives 7 >= 7 and returns, so the index never leaves the list.
    if (progress + 1 >= static_cast<int>(steps.size())) return;  // the last step hands over to nobody
    // Raised before the step's Prepare, so code that asks for progress from there already sees the
    // new step.
    ++progress;
    steps[static_cast<size_t>(progress)]->Prepare();
}

std::optional<platform::ContentProblem> TutorialController::CheckLoaded() const {
    if (steps.size() != kStepCount)
        return platform::ContentProblem{"steps", "the tutorial needs its seven steps, got " +
                                                     std::to_string(steps.size())};
    return std::nullopt;
}

REGISTER_COMPONENT(TutorialController, RoomController, FIELD(tutorialManager), FIELD(steps).Required());

}  // namespace hollowmere
