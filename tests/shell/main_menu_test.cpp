// The main menu: its row of three laid out from the panel (the landscape figures kept, the
// gap following the side so upright screens keep every button), the progress labels, and
// where each button leads.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "persistence/save_main_variables.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/main_manager.h"
#include "shell/main_ui_controller.h"
#include "shell/map_manager.h"
#include "shell/start_manager.h"
#include "support/walkthrough.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;

// In the 1000 x 500 panel the centres lie 245 apart and the side is 175, which leaves gaps of 70,
// or 0.4 of the side. The row is centred on 500, and y is -250 because it runs downwards from the
// top as negative values.
TEST(MainMenuLayout, TheLandscapeRowKeepsItsFiguresAndUprightRowsFitTheWidth) {
    MainUIController::RowLayout row = MainUIController::LayOut({1000, 500});
    EXPECT_FLOAT_EQ(row.side, 175);
    EXPECT_FLOAT_EQ(row.tutorial.x, 255);
    EXPECT_FLOAT_EQ(row.basicPack.x, 500);
    EXPECT_FLOAT_EQ(row.extraPack.x, 745);
    for (Vec2 centre : {row.tutorial, row.basicPack, row.extraPack}) EXPECT_FLOAT_EQ(centre.y, -250);

    // 720 x 1280 seen in canvas units: with a gap taken from the height the outer buttons
    // would reach past both edges.
    for (Vec2 panel : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1080, 1620)}) {
        MainUIController::RowLayout upright = MainUIController::LayOut(panel);
        // A centre less half a side is the button's outer edge, so these two checks hold the whole
        // row inside the panel's width.
        EXPECT_GE(upright.tutorial.x - upright.side / 2, 0) << panel.x << "x" << panel.y;
        EXPECT_LE(upright.extraPack.x + upright.side / 2, panel.x) << panel.x << "x" << panel.y;
    }
}

class MainMenu : public ::testing::Test {
protected:
    // Tests that need some progress set it before calling this, so the menu scene is entered with
    // those values in place.
    void EnterMenu() {
        game.TapButton("Play Button");
        ASSERT_TRUE(game.WaitForScene<MainManager>());
    }
    std::string Label(const std::string& path) { return game.Get<platform::UiText>(path)->text; }
    SaveMainVariables& progress() { return *SaveMainVariables::instance; }

    // The upright window is the narrow case for the row; its width is the 720 that the button
    // edges are checked against.
    Walkthrough game{Walkthrough::FromBoot{}, 720, 1280};
};

TEST_F(MainMenu, LabelsShowTheProgressAndEveryButtonLiesOnTheScreen) {
    progress().isTutorialFinished = true;
    progress().basicPackProgress = 3;
    progress().extraPackProgress = 2;
    EnterMenu();
    EXPECT_EQ(Label("Tutorial Button/Progress"), "1 / 1");
    EXPECT_EQ(Label("Basic Pack Button/Progress"), "3 / 10");
    EXPECT_EQ(Label("Extra Pack Button/Progress Place/Progress"), "2 / 10");
    for (const char* name : {"Tutorial Button", "Basic Pack Button", "Extra Pack Button"}) {
        platform::PixelRect r = game.Get<platform::UiRect>(name)->ScreenRect();
        EXPECT_GE(r.min.x, 0) << name;
        EXPECT_LE(r.max.x, 720) << name;
    }
}

TEST_F(MainMenu, AfterAResetTheLabelsStartAgain) {
    progress().isTutorialFinished = true;
    progress().basicPackProgress = 3;
    game.TapButton("Settings Button");
    game.TapButton("Reset Button");
    game.TapButton("Reset Panel/Card/Yes Button");
    // The reset fades the start screen out and back in, so the walk goes on to the close button
    // only once the fade panel is gone.
    game.StepUntil([&] { return !game.Find("Fade Panel")->activeInHierarchy(); }, "the reset's fade");
    game.TapButton("Close Button");
    EnterMenu();
    EXPECT_EQ(Label("Tutorial Button/Progress"), "0 / 1");
    EXPECT_EQ(Label("Basic Pack Button/Progress"), "0 / 10");
    EXPECT_EQ(Label("Extra Pack Button/Progress Place/Progress"), "0 / 10");
}

TEST_F(MainMenu, PackButtonsChooseTheMapsPackAndBackLeadsToTheStart) {
    EnterMenu();
    // Pack is static and may hold a value from an earlier test. Starting at 0 means the 1 below
    // must come from the extra button, and the basic button then has to bring it back to 0.
    MapManager::pack = 0;
    game.TapButton("Extra Pack Button");
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_EQ(MapManager::pack, 1);
    game.PressBack();
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    game.TapButton("Basic Pack Button");
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_EQ(MapManager::pack, 0);
    game.PressBack();
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    game.PressBack();
    EXPECT_TRUE(game.WaitForScene<StartManager>());
}

TEST_F(MainMenu, TheTutorialButtonOpensTheTutorialAndLeavesThePackAlone) {
    EnterMenu();
    // Pack is set to 1, not 0, so that a tutorial button which reset it would be noticed.
    MapManager::pack = 1;
    game.TapButton("Tutorial Button");
    // The wait gets a limit of its own, 400, as the other tests here give when they enter a game
    // level.
    ASSERT_TRUE(game.WaitForScene<TutorialManager>(400));
    EXPECT_EQ(GameManager::level, 0);
    EXPECT_EQ(MapManager::pack, 1);
    // Put back by hand because the static value would carry over into later tests.
    MapManager::pack = 0;
}

}  // namespace
}  // namespace hollowmere::testing
