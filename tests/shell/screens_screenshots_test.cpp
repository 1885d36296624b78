// Pictures of every screen and panel a player meets, in a landscape and a portrait phone
// window. Not part of the suite: run it by hand to refresh docs/screenshots/,
//   HM_SCREENSHOT_DIR=docs/screenshots build/hollowmere_tests \
//       --gtest_also_run_disabled_tests --gtest_filter='*ScreenScreenshots*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "panels/game_complete_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "panels/game_photos_controller.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/png.h"
#include "shell/main_manager.h"
#include "shell/map_controller.h"
#include "shell/map_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

// The name ends both the picture's file name and the test's name, so the two orientations never
// write over each other's files.
struct Orientation {
    const char* name;
    int width;
    int height;
};

class ScreenScreenshots : public ::testing::TestWithParam<Orientation> {
protected:
    // Three frames run first so that what the last tap opened is on the screen before it is read
    // back. With the directory set to docs/screenshots, "start" in landscape becomes
    // docs/screenshots/start-landscape.png; without the variable the picture goes to the working
    // directory. A failed save is reported, but the walk goes on.
    void Shot(const std::string& what) {
        game->Step(3);
        const char* dir = std::getenv("HM_SCREENSHOT_DIR");
        std::string path = std::string(dir ? dir : ".") + "/" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(platform::SavePng(path, platform::Renderer::Get().ReadScreen())) << path;
    }
    void Boot() {
        game = std::make_unique<Walkthrough>(Walkthrough::FromBoot{}, GetParam().width, GetParam().height);
        window = platform::Window::Open(GetParam().width, GetParam().height, "screenshots");
    }
    std::unique_ptr<Walkthrough> game;
    // The fixture does not own the window: it keeps the pointer from Window::Open and never frees
    // it.
    platform::Window* window = nullptr;
};

// One continuous walk in which each picture depends on the taps before it, so a step added or
// moved must leave the game where the next one expects it. The DISABLED_ prefix keeps it out of
// ordinary runs.
TEST_P(ScreenScreenshots, DISABLED_EveryScreenAndPanel) {
    Boot();
    ASSERT_NE(window, nullptr);
    Shot("start");
    game->TapButton("Settings Button");
    Shot("settings");
    game->TapButton("Reset Button");
    Shot("settings-reset");
    // The first press closes the reset confirmation and the second the settings, which leaves the
    // play button free.
    game->PressBack();
    game->PressBack();
    game->TapButton("Play Button");
    ASSERT_TRUE(game->WaitForScene<MainManager>());
    Shot("main-menu");
    game->TapButton("Basic Pack Button");
    ASSERT_TRUE(game->WaitForScene<MapManager>());
    Shot("map-basic");
    game->TapButton("Play Button");
    ASSERT_TRUE(game->WaitForScene<GameManager>(400));
    Shot("game-hud");
    game->TapButton("Hints Button");
    Shot("hints");
    game->TapButton("Hints Panel/Next Button");
    Shot("hints-second-page");
    game->TapButton("Hints Panel/Close Button");
    game->TapButton("Camera Button");
    // With the three frames inside Shot, the picture is taken eleven frames after the tap, while
    // the flash still shows.
    game->Step(8);
    Shot("photo-flash");
    game->StepUntil([&] { return !game->manager().gamePhotosController->blinkShown(); }, "the flash", 200);
    game->TapObject("Table Spot");
    game->WaitUntilAtSpot();
    // A second photo, taken from the table, so that the photos panel is pictured with more than
    // the opening view.
    game->TapButton("Camera Button");
    game->StepUntil([&] { return !game->manager().gamePhotosController->blinkShown(); }, "the flash", 200);
    game->TapButton("Photos Button");
    Shot("photos");
    game->TapButton("Photos Panel/Close Button");
    game->TapObject("Stick");
    game->Step(20);
    Shot("item-popup");
    game->StepUntil([&] { return !game->manager().gameItemObtainedController->isShowing(); }, "the pop-up");
    game->TapButton("Inventory Button");
    game->TapButton("Inventory/Panel/Slot Row/Slot 0");
    Shot("inventory");
    game->TapButton("Inventory/Panel/Close Button");
    game->PressBack();
    Shot("pause");
    game->TapButton("Restart Button");
    Shot("pause-restart");
    game->PressBack();
    game->TapButton("Main Menu Button");
    ASSERT_TRUE(game->WaitForScene<MainManager>());
    game->TapButton("Basic Pack Button");
    ASSERT_TRUE(game->WaitForScene<MapManager>());
    // Level 1 has been entered and left by now, so the map offers continue and restart in place of
    // play.
    Shot("map-continue");
    game->TapButton("Restart Button");
    Shot("map-restart");
    game->PressBack();
    // Called directly because level 4 is still closed at this progress, and a tap on a closed
    // level selects nothing.
    game->runtime().FindInstance<MapController>()->LevelButtonClicked(4);
    Shot("map-coming-soon");
    // Level 1 is selected again because the continue button tapped next belongs to its saved room.
    game->runtime().FindInstance<MapController>()->LevelButtonClicked(1);
    game->TapButton("Continue Button");
    ASSERT_TRUE(game->WaitForScene<GameManager>(400));
    // The completion is called directly, which spares the walk from solving the whole room.
    game->manager().gameCompleteController->LevelCompleted(1);
    Shot("complete");
    game->TapButton("Normal Panel/Card/Main Menu Button");
    ASSERT_TRUE(game->WaitForScene<MainManager>());
    Shot("main-menu-after-level-1");
    game->TapButton("Extra Pack Button");
    ASSERT_TRUE(game->WaitForScene<MapManager>());
    Shot("map-extra");
    // The portrait run may follow in the same process, and this static value would still be 1
    // there.
    MapManager::pack = 0;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenScreenshots,
                         ::testing::Values(Orientation{"landscape", 1280, 720}, Orientation{"portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<Orientation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollowmere::testing
