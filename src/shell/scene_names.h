// The game's scenes by name, and where the front of the game is while its menus are still
// being built: the start screen and the main menu where their scenes exist, otherwise the
// level the player was last at, continued if it has a saved room.
#pragma once

#include <string>

namespace hollowmere {

inline constexpr const char* kStartScene = "Start Scene";
inline constexpr const char* kMainScene = "Main Scene";
inline constexpr const char* kMapScene = "Map Scene";
inline constexpr const char* kGameScene = "Game Scene";
inline constexpr const char* kTutorialScene = "Tutorial Scene";

// The scene the boot opens: "Start Scene", or the level to play (GameManager's statics set).
std::string FrontScene();
// The scene that plays a level: "Tutorial Scene" for level 0, "Game Scene" for the others.
std::string LevelScene(int level);
// Where the main-menu buttons lead: "Main Scene", or the front of the game.
std::string MainMenuScene();

// Enters `level` as the map's continue would when it has a saved room, else as its play would.
void ChooseLevel(int level);
// The player's level to come back to: the last basic level played whose room is in the build.
int LevelToResume();

}  // namespace hollowmere
