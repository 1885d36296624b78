// See scene_names.h.
#include "shell/scene_names.h"

#include "core/game_manager.h"
#include "persistence/save_level_variables.h"

namespace hollowmere {

// Sets only GameManager's statics and loads nothing, so the caller loads LevelScene(level)
// afterwards, as PlayLevel does. Without a save store isLoad becomes false.
void ChooseLevel(int level) {
    GameManager::level = level;
    GameManager::isLoad = SaveLevelVariables::instance && SaveLevelVariables::instance->HasSaveData(level);
}

std::string FrontScene() { return kStartScene; }

std::string LevelScene(int level) { return level == 0 ? kTutorialScene : kGameScene; }

std::string ScenePackage(const std::string& sceneName) {
    // Reads the level at the time of the call, so ChooseLevel must come first: level 7 gives "Room
    // 7".
    if (sceneName == kGameScene) return "Room " + std::to_string(GameManager::level);
    if (sceneName == kTutorialScene) return "Tutorial";
    return "";
}

std::string MainMenuScene() { return kMainScene; }

}  // namespace hollowmere
