// See scene_names.h.
#include "shell/scene_names.h"

#include "core/game_manager.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/resources.h"

namespace hollowmere {

void ChooseLevel(int level) {
    GameManager::level = level;
    GameManager::isLoad = SaveLevelVariables::instance && SaveLevelVariables::instance->HasSaveData(level);
}

int LevelToResume() {
    int level = SaveMainVariables::instance ? SaveMainVariables::instance->lastBasicLevel : 1;
    while (level > 1 && !GameManager::LevelExists(level)) --level;
    return level;
}

std::string FrontScene() {
    if (platform::Resources::SceneExists(kStartScene)) return kStartScene;
    ChooseLevel(LevelToResume());
    return kGameScene;
}

std::string LevelScene(int level) { return level == 0 ? kTutorialScene : kGameScene; }

std::string MainMenuScene() {
    return platform::Resources::SceneExists(kMainScene) ? std::string(kMainScene) : FrontScene();
}

}  // namespace hollowmere
