// A level's art that is not there yet (the browser fetching a room): the loading scene waits for
// it behind its black panel with a progress bar, a failed fetch says so and lets the player try
// again or go back to the scene they came from, and a package that is there costs no frame. The
// page's fetching is stood in for by a package source the test drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "persistence/save_main_variables.h"
#include "platform/app/packages.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/download_panel.h"
#include "shell/game_loading_controller.h"
#include "shell/main_manager.h"
#include "shell/map_loading_controller.h"
#include "shell/map_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::PackageState;
using platform::PackageStatus;

class LevelPackages : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetPackageSource({[this](const std::string& name) { asked.push_back(name); },
                                    [this](const std::string& name) {
                                        return name == "Room 1" ? PackageStatus{} : status;
                                    }});
    }
    void TearDown() override { platform::SetPackageSource({}); }

    // The map of the first pack, opened on level 2 (open: level 1 is done).
    void EnterMapAtLevelTwo() {
        game = std::make_unique<Walkthrough>(Walkthrough::FromBoot{});
        SaveMainVariables::instance->basicPackProgress = 1;
        SaveMainVariables::instance->lastBasicLevel = 2;
        game->TapButton("Play Button");
        ASSERT_TRUE(game->WaitForScene<MainManager>());
        game->TapButton("Basic Pack Button");
        ASSERT_TRUE(game->WaitForScene<MapManager>());
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* object = game->Find(path);
        return object && object->activeInHierarchy();
    }
    std::string Message() { return game->Get<platform::UiText>("Download/Message")->text; }
    bool MapTakesInput() { return game->runtime().FindInstance<MapLoadingController>()->acceptsInput(); }

    PackageStatus status{PackageState::Loading, 0.4f};
    std::vector<std::string> asked;
    std::unique_ptr<Walkthrough> game;
};

TEST_F(LevelPackages, TheLevelWaitsForItsPackageWithTheShareThatArrivedOnShow) {
    EnterMapAtLevelTwo();
    game->TapButton("Play Button");
    game->Step(60);
    ASSERT_TRUE(Shown("Download")) << "the fade is over and the room is still on its way";
    EXPECT_EQ(asked, std::vector<std::string>{"Room 2"});
    EXPECT_EQ(Message(), "Downloading the room… 40%");
    EXPECT_FLOAT_EQ(game->Get<platform::UiRect>("Download/Bar/Fill")->anchorMax.x, 0.4f);
    EXPECT_FALSE(Shown("Download/Buttons"));
    EXPECT_TRUE(game->runtime().FindInstance<MapManager>()) << "the map stays until the room is there";

    status = {PackageState::Loading, 0.9f};
    game->Step();
    EXPECT_EQ(Message(), "Downloading the room… 90%");
    status = {};
    ASSERT_TRUE(game->WaitForScene<GameManager>(400));
    EXPECT_EQ(GameManager::level, 2);
}

TEST_F(LevelPackages, AFailedFetchSaysSoAndTryAgainFetchesAnew) {
    status = {PackageState::Failed, 0};
    EnterMapAtLevelTwo();
    game->TapButton("Play Button");
    game->Step(60);
    ASSERT_TRUE(Shown("Download/Buttons"));
    EXPECT_FALSE(Shown("Download/Bar"));
    EXPECT_EQ(Message(), "The room could not be downloaded. Check the connection and try again.");
    game->Step(30);
    EXPECT_EQ(asked.size(), 1u) << "a failure waits for the player";

    status = {};
    game->TapButton("Download/Buttons/Retry Button");  // the room may be in before the tap ends
    game->StepUntil([&] { return game->runtime().FindInstance<GameManager>() != nullptr; }, "the level", 400);
    EXPECT_EQ(asked, (std::vector<std::string>{"Room 2", "Room 2"}));
    EXPECT_EQ(GameManager::level, 2);
}

// Back (the button or the back key) fades the map in again, taking taps as before.
TEST_F(LevelPackages, BackFromAFailedFetchReturnsToTheMap) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        status = {PackageState::Failed, 0};
        game.reset();
        EnterMapAtLevelTwo();
        game->TapButton("Play Button");
        game->Step(60);
        ASSERT_TRUE(Shown("Download/Buttons"));
        if (byKey)
            game->PressBack();
        else
            game->TapButton("Download/Buttons/Back Button");
        game->Step(60);
        EXPECT_FALSE(Shown("Fade Panel"));
        EXPECT_TRUE(MapTakesInput());
        EXPECT_TRUE(game->runtime().FindInstance<MapManager>());

        status = {};
        game->TapButton("Play Button");
        EXPECT_TRUE(game->WaitForScene<GameManager>(400)) << "the level can be entered again";
    }
}

// The completion panel's next level, abandoned, leaves the finished level as the game's level.
TEST_F(LevelPackages, BackFromTheNextLevelKeepsTheLevelThePlayerIsIn) {
    status = {PackageState::Failed, 0};
    game = std::make_unique<Walkthrough>(1);
    GameLoadingController& loading = *game->manager().gameLoadingController;
    loading.NextLevel();
    game->Step(60);
    ASSERT_TRUE(Shown("Download/Buttons"));
    EXPECT_EQ(asked, std::vector<std::string>{"Room 2"});
    game->TapButton("Download/Buttons/Back Button");
    game->Step(60);
    EXPECT_EQ(GameManager::level, 1);
    EXPECT_TRUE(loading.acceptsInput());
    EXPECT_TRUE(game->Idle()) << "the hero is free again";
    loading.NextLevel();
    game->Step(60);
    EXPECT_EQ(asked.back(), "Room 2") << "still the level after this one, not the one after that";
}

// A package that is there takes no frame: the level opens again when it would without packages.
TEST_F(LevelPackages, AReadyPackageAddsNoFrame) {
    auto framesToRestart = [&] {
        game.reset();
        game = std::make_unique<Walkthrough>(1);
        game->manager().gameLoadingController->Restart();
        game->MarkScene();
        int frames = 0;
        for (; !game->SceneReplaced() && frames < 400; ++frames) game->Step();
        return frames;
    };
    status = {};
    int withSource = framesToRestart();
    EXPECT_EQ(asked, std::vector<std::string>{"Room 1"});
    platform::SetPackageSource({});
    EXPECT_EQ(framesToRestart(), withSource);
    EXPECT_FALSE(Shown("Download"));
}

}  // namespace
}  // namespace hollowmere::testing
