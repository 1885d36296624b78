// The level-complete panels in the real game scene, with small rooms of the test data standing
// for levels 10, 11 and 20: completing records the progress, removes the level's document and
// photos even when it was being continued, holds the room still, and shows the one panel that
// fits; its buttons lead on, and the back key leads to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "core/level_actions.h"
#include "panels/game_complete_controller.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/storage/files.h"
#include "platform/storage/key_value_store.h"
#include "shell/game_loading_controller.h"
#include "shell/link_utils.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "support/test_rooms.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

class Completion : public ::testing::Test {
protected:
    GameCompleteController& complete() { return *game.manager().gameCompleteController; }
    bool Shown(const char* panel) { return game.Find(panel)->activeInHierarchy(); }
    // The room's last chain: its CompleteLevel step.
    void Finish() { game.Get<CompleteLevel>("Exit")->Execute(); }
    // Continues `level` with a saved room and a photo, as the map's continue would.
    void ContinueWithSaveAndPhoto(int level) {
        platform::Store().Set(SaveLevelVariables::KeyOf(level), R"({"spot":0})");
        platform::WriteFile(std::to_string(level) + "/photo.png", {1, 2, 3});
        game.Enter(level, true);
    }

    TestRoomsFirst rooms;
    Walkthrough game{10};
};

TEST_F(Completion, LevelTenRecordsTheProgressDropsItsSaveAndPhotosAndOpensLevelEleven) {
    ContinueWithSaveAndPhoto(10);
    int rises = game.SoundCount("Rise");
    Finish();
    EXPECT_EQ(game.SoundCount("Rise"), rises + 1);
    EXPECT_TRUE(Shown("Normal Panel"));
    EXPECT_FALSE(Shown("Last Level Panel"));
    EXPECT_FALSE(Shown("Tutorial Panel"));
    EXPECT_EQ(SaveMainVariables::instance->basicPackProgress, 10);
    EXPECT_FALSE(platform::Store().Has("HollowmereBasic10"));
    EXPECT_FALSE(platform::FileExists("10/photo.png"));
    EXPECT_TRUE(game.hero().isPaused) << "nothing in the room answers any more";
    EXPECT_FALSE(game.ButtonInteractable("Pause Button"));
    EXPECT_TRUE(Shown("Normal Panel/Card/Next Level Button"));
    EXPECT_FALSE(Shown("Normal Panel/Card/Next Level Note"));

    int clicks = game.SoundCount("Click");
    game.TapButton("Normal Panel/Card/Next Level Button");
    EXPECT_EQ(game.SoundCount("Click"), clicks + 1);
    ASSERT_TRUE(game.FollowSceneChange());
    EXPECT_EQ(GameManager::level, 11);
    EXPECT_EQ(game.room().object().name, "Room 11");
    EXPECT_EQ(SaveMainVariables::instance->lastExtraLevel, 1);
}

TEST_F(Completion, TheRoomStaysStillAfterwardsSoNothingSavesTheFinishedLevelAgain) {
    platform::Vec2 marker;
    ASSERT_TRUE(game.ColliderScreenPoint("Other Spot", marker)) << "the spot could be tapped";
    Finish();
    // Where a panel button lies over the spot's marker the button would take the tap; this is
    // about the room beneath the panel, so that button steps aside.
    if (platform::UiButton* over = game.runtime().system<platform::UiSystem>().ButtonAt(marker))
        over->object().SetActive(false);
    game.TapObject("Other Spot");
    game.Step(30);
    EXPECT_EQ(game.spot(), game.SpotNamed("Spot"));
    EXPECT_FALSE(platform::Store().Has("HollowmereBasic10"));
}

TEST_F(Completion, LevelTwentyShowsOnlyTheLastLevelsPanel) {
    game.Enter(20, false);
    Finish();
    EXPECT_TRUE(Shown("Last Level Panel"));
    EXPECT_FALSE(Shown("Normal Panel"));
    EXPECT_FALSE(Shown("Tutorial Panel"));
    EXPECT_EQ(SaveMainVariables::instance->extraPackProgress, 10);
}

TEST_F(Completion, WhereTheNextRoomIsNotBuiltANoteStandsInsteadOfTheNextLevelButton) {
    game.Enter(11, false);
    Finish();
    EXPECT_TRUE(Shown("Normal Panel"));
    EXPECT_FALSE(Shown("Normal Panel/Card/Next Level Button"));
    EXPECT_TRUE(Shown("Normal Panel/Card/Next Level Note"));
}

TEST_F(Completion, ReplayPlaysTheLevelAgainFromItsStart) {
    ContinueWithSaveAndPhoto(10);
    Finish();
    game.TapButton("Normal Panel/Card/Replay Button");
    ASSERT_TRUE(game.FollowSceneChange());
    EXPECT_EQ(GameManager::level, 10);
    EXPECT_TRUE(GameManager::isLoad) << "replay keeps isLoad; the removed document makes it a fresh room";
    EXPECT_FALSE(complete().panelShown());
    EXPECT_FALSE(game.hero().isPaused);
}

TEST_F(Completion, MainMenuAndTheBackKeyLeaveTheLevel) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        game.Enter(10, false);
        Finish();
        if (byBackKey)
            game.PressBack();
        else
            game.TapButton("Normal Panel/Card/Main Menu Button");
        EXPECT_TRUE(game.manager().gameLoadingController->isLeaving());
        EXPECT_TRUE(game.FollowSceneChange());
    }
}

TEST(Links, AddressesComeFromTheConfigFile) {
    EXPECT_EQ(LinkUtils::Address("store").rfind("https://", 0), 0u);
    EXPECT_EQ(LinkUtils::Address("privacy").rfind("https://", 0), 0u);
    EXPECT_EQ(LinkUtils::Address("nothing"), "");
}

}  // namespace
}  // namespace hollowmere::testing
