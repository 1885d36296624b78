// See monkey_legs.h. A level "ends" the way its last chain ends it: the game manager (or the
// tutorial's completion panel) is told the level is complete, once its room is open.
#include "shell/monkey_legs.h"

#include <string>

#include "core/game_manager.h"
#include "panels/game_complete_controller.h"
#include "platform/app/services.h"
#include "platform/scene/runtime.h"
#include "shell/map_manager.h"
#include "shell/scene_names.h"
#include "tutorial/tutorial_complete_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

namespace {

platform::MonkeyLeg SceneLeg(const std::string& scene) {
    return {scene, [scene] { platform::Runtime::Get().LoadScene(scene); }, {}};
}

platform::MonkeyLeg MapLeg(int pack) {
    return {"map of pack " + std::to_string(pack),
            [pack] {
                MapManager::pack = pack;
                platform::Runtime::Get().LoadScene(kMapScene);
            },
            {}};
}

void PlayLevel(int level) {
    ChooseLevel(level);
    platform::Runtime::Get().LoadScene(LevelScene(level));
}

// Only once the room is up and the level still running, as its last chain would find it.
void EndLevel(int level) {
    if (level == 0) {
        auto* manager = platform::Runtime::Get().FindInstance<TutorialManager>();
        if (manager && manager->tutorialController && manager->tutorialController->hero &&
            !manager->tutorialCompleteController->panelShown()) {
            platform::Log("monkey: the tutorial ends");
            manager->tutorialCompleteController->LevelCompleted(0);
        }
        return;
    }
    auto* manager = platform::Runtime::Get().FindInstance<GameManager>();
    if (manager && manager->hero() && !manager->levelCompleted()) {
        platform::Log("monkey: level " + std::to_string(level) + " ends");
        manager->LevelCompleted(level);
    }
}

}  // namespace

std::vector<platform::MonkeyLeg> MonkeyLegs() {
    std::vector<platform::MonkeyLeg> legs = {SceneLeg(kStartScene), SceneLeg(kMainScene), MapLeg(0), MapLeg(1)};
    for (int level = 0; level <= GameCompleteController::kLastLevel; ++level) {
        if (level > 0 && !GameManager::LevelExists(level)) continue;
        std::string name = level == 0 ? "tutorial" : "level " + std::to_string(level);
        legs.push_back({name, [level] { PlayLevel(level); }, {}});
        legs.push_back({name + " to its end", [level] { PlayLevel(level); }, [level] { EndLevel(level); }});
    }
    return legs;
}

}  // namespace hollowmere
