// The game's scenes by name, and the choice of scene for a level.
#pragma once

#include <string>

namespace hollowmere {

inline constexpr const char* kStartScene = "Start Scene";
inline constexpr const char* kMainScene = "Main Scene";
inline constexpr const char* kMapScene = "Map Scene";
inline constexpr const char* kGameScene = "Game Scene";
inline constexpr const char* kTutorialScene = "Tutorial Scene";

// The scene the boot opens.
std::string FrontScene();
// The scene that plays a level: "Tutorial Scene" for level 0, "Game Scene" for the others.
std::string LevelScene(int level);
// The package of art a scene needs before it opens (see platform/app/packages.h): the room of
// GameManager's level for "Game Scene", "Tutorial" for "Tutorial Scene", "" for the others.
std::string ScenePackage(const std::string& sceneName);
// Where the main-menu buttons lead.
std::string MainMenuScene();

// Enters `level` as the map's continue would when it has a saved room, else as its play would.
void ChooseLevel(int level);

}  // namespace hollowmere
