// The whole game as a player meets it, from the boot scene, by touches and the back key only:
// the start screen and its settings, the main menu, the map, Room 1 left halfway through the
// pause panel and continued from the map, finished, the next level opened, the progress on
// the main menu, and the progress reset on the start screen.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "inventory/game_inventory_controller.h"
#include "panels/game_paused_controller.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/ui/ui_text.h"
#include "shell/main_manager.h"
#include "shell/map_controller.h"
#include "shell/map_manager.h"
#include "shell/start_manager.h"
#include "support/room1_solver.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

constexpr int kStick = 0;

std::string Text(Walkthrough& game, const std::string& path) { return game.Get<platform::UiText>(path)->text; }
bool Shown(Walkthrough& game, const std::string& path) { return game.Find(path)->activeInHierarchy(); }

TEST(WholeGame, FromTheBootToTheNextLevelAndBackToAFreshStart) {
    Walkthrough game(Walkthrough::FromBoot{});
    SaveMainVariables& progress = *SaveMainVariables::instance;
    ASSERT_TRUE(game.runtime().FindInstance<StartManager>()) << "the boot opens the start screen";

    // Settings: music off and on again, back to the start panel by the back key.
    game.TapButton("Settings Button");
    game.TapButton("Music Button");
    EXPECT_FALSE(progress.musicOn);
    EXPECT_EQ(Text(game, "Music Button/Label"), "MUSIC OFF");
    game.TapButton("Music Button");
    EXPECT_TRUE(progress.musicOn);
    EXPECT_EQ(Text(game, "Music Button/Label"), "MUSIC ON");
    game.PressBack();
    EXPECT_TRUE(Shown(game, "Main Panel"));

    // Start, main menu, the basic pack's map, level 1.
    game.TapButton("Play Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    EXPECT_EQ(Text(game, "Basic Pack Button/Progress"), "0 / 10");
    game.TapButton("Basic Pack Button");
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_TRUE(Shown(game, "Play Button"));
    game.TapButton("Play Button");
    ASSERT_TRUE(game.WaitForScene<GameManager>(400));
    EXPECT_EQ(GameManager::level, 1);

    // Halfway: the stick taken, then out through the pause panel to the main menu.
    Room1Solver room(game);
    room.TakeStick();
    EXPECT_FALSE(game.Find("Stick")->activeSelf());
    game.PressBack();
    EXPECT_TRUE(game.pause().panelShown()) << "the back key pauses";
    game.TapButton("Main Menu Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());

    // The map offers to continue; the room comes back as it was left.
    game.TapButton("Basic Pack Button");
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_TRUE(Shown(game, "Continue Button"));
    EXPECT_TRUE(Shown(game, "Restart Button"));
    game.TapButton("Continue Button");
    ASSERT_TRUE(game.WaitForScene<GameManager>(400));
    EXPECT_TRUE(GameManager::isLoad);
    EXPECT_FALSE(game.Find("Stick")->activeSelf()) << "the stick stays taken";
    EXPECT_EQ(game.manager().gameInventoryController->itemsObtained, std::vector<int>{kStick});

    // Finished: the completion panel, and its next level opens level 2.
    room.BackToCentre();
    room.TakeHook();
    room.FetchKeyAndGear();
    room.OpenTheDoorAndLeave();
    EXPECT_TRUE(Shown(game, "Normal Panel"));
    EXPECT_EQ(progress.basicPackProgress, 1);
    ASSERT_TRUE(GameManager::LevelExists(2));
    game.TapButton("Normal Panel/Card/Next Level Button");
    ASSERT_TRUE(game.WaitForScene<GameManager>(400));
    EXPECT_EQ(GameManager::level, 2);
    EXPECT_EQ(game.room().object().name, "Room 2");

    // The main menu counts the level; the map opens level 2.
    game.PressBack();
    game.TapButton("Main Menu Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    EXPECT_EQ(Text(game, "Basic Pack Button/Progress"), "1 / 10");
    game.TapButton("Basic Pack Button");
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_TRUE(MapController::IsOpen(2));
    EXPECT_EQ(game.runtime().FindInstance<MapController>()->currentLevel, 2);
    game.PressBack();
    ASSERT_TRUE(game.WaitForScene<MainManager>());

    // Back to the start screen, and a fresh start.
    game.PressBack();
    ASSERT_TRUE(game.WaitForScene<StartManager>());
    game.TapButton("Settings Button");
    game.TapButton("Reset Button");
    game.TapButton("Reset Panel/Card/Yes Button");
    EXPECT_EQ(progress.basicPackProgress, 0);
    EXPECT_EQ(progress.lastBasicLevel, 1);
    EXPECT_FALSE(SaveLevelVariables::instance->HasSaveData(2));
    EXPECT_TRUE(Shown(game, "Main Panel"));
}

}  // namespace
}  // namespace hollowmere::testing
