// The hints panel in the game scene with Room 1's stages: the stage follows the room, pages
// turn with previous and next, a stage kept reopens where it was left, a solved room shows
// the closing text, and a stage without conditions is current once those before it are solved.
#include <gtest/gtest.h>

#include <string>

#include "core/interactable.h"
#include "inventory/game_inventory_controller.h"
#include "panels/game_hints_controller.h"
#include "panels/hint_stub.h"
#include "panels/hints_loader.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;

// These tests drive the panel by tapping its buttons in a full game scene, then compare the
// controller's stage and page indexes with the objects that are active on screen. Stages are not
// played through: objects are switched off, device values set and the held items replaced
// directly. Each change to the room is made while the panel is closed, and the next opening has to
// pick the matching stage. Stage and page indexes count from zero. The frame size is checked apart
// from the scene, through a static function.
constexpr int kTin = 3;
constexpr int kKey = 4;

class Hints : public ::testing::Test {
protected:
    GameHintsController& hints() const { return *game.manager().gameHintsController; }
    bool Shown(const std::string& path) const { return game.Find(path)->activeInHierarchy(); }
    bool PrevShown() const { return Shown("Hints Panel/Prev Button"); }
    bool NextShown() const { return Shown("Hints Panel/Next Button"); }
    bool PictureShown() const { return Shown("Hints Panel/Frame"); }
    bool CompleteShown() const { return Shown("Hints Panel/Complete Text"); }
    void Open() { game.TapButton("Hints Button"); }
    void Close() { game.TapButton("Hints Panel/Close Button"); }
    // Only switches the object off, as if it had been taken. Nothing is added to the held items,
    // so a test that needs an item in hand sets itemsObtained itself.
    void Solve(const std::string& object) { game.Find(object)->SetActive(false); }
    // Leaves the held items alone, and that decides where the hints land: stage 6 while the key is
    // held, stage 7 with nothing held.
    void SolveUpToTheDoor() {
        Solve("Stick");
        Solve("Hook");
        Solve("Tin");
        RoomObject* gearBox = game.Get<RoomObject>("Gear Box");
        gearBox->boolValues["fitted"] = true;
        gearBox->intValues["value"] = 1;
    }

    Walkthrough game;
};

TEST_F(Hints, AFreshRoomShowsTheFirstStagesFirstPage) {
    Open();
    EXPECT_TRUE(hints().panelShown());
    EXPECT_TRUE(game.hero().isPaused);
    EXPECT_EQ(hints().currentHint(), 0);
    EXPECT_EQ(hints().currentPage(), 0);
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(CompleteShown());
    EXPECT_FALSE(PrevShown());
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(game.SoundCount("Click"), 1);
}

TEST_F(Hints, ThreePagesTurnWithOnlyTheButtonsThatLeadSomewhere) {
    Solve("Stick");
    Solve("Hook");
    Open();
    // Two solved stages put the index at 2. The page checks below count on this stage's three
    // pages, so the test stops here if another stage is current.
    ASSERT_EQ(hints().currentHint(), 2) << "the tin's stage, three pages";
    EXPECT_EQ(game.room().hintsLoader->hintStubs[2]->hintSprites.size(), 3u);
    EXPECT_FALSE(PrevShown());
    EXPECT_TRUE(NextShown());
    game.TapButton("Hints Panel/Next Button");
    EXPECT_TRUE(PrevShown());
    EXPECT_TRUE(NextShown());
    game.TapButton("Hints Panel/Next Button");
    EXPECT_EQ(hints().currentPage(), 2);
    EXPECT_TRUE(PrevShown());
    EXPECT_FALSE(NextShown());
    // Called directly because the button is hidden on the last page and cannot be tapped; the
    // method has to keep the limit itself.
    hints().NextButtonClicked();  // past the last page nothing turns
    EXPECT_EQ(hints().currentPage(), 2);
    game.TapButton("Hints Panel/Prev Button");
    EXPECT_EQ(hints().currentPage(), 1);
    // The first call goes from page 1 to 0, the second has to stay at 0.
    hints().PrevButtonClicked();
    hints().PrevButtonClicked();
    EXPECT_EQ(hints().currentPage(), 0);
}

TEST_F(Hints, AStageKeptReopensOnItsPageAndANewStageStartsAtItsFirst) {
    Open();
    game.TapButton("Hints Panel/Next Button");
    Close();
    EXPECT_FALSE(hints().panelShown());
    EXPECT_FALSE(game.hero().isPaused);
    Open();
    EXPECT_EQ(hints().currentPage(), 1) << "same stage, same page";
    game.PressBack();
    EXPECT_FALSE(hints().panelShown()) << "the back key closes the hints";
    // The page was left at 1, so the 0 expected below shows that a new stage resets it.
    Solve("Stick");
    Open();
    EXPECT_EQ(hints().currentHint(), 1);
    EXPECT_EQ(hints().currentPage(), 0);
}

TEST_F(Hints, StagesFollowTheItemsHeldAndTheDevicesValues) {
    Solve("Stick");
    Solve("Hook");
    Solve("Tin");
    game.manager().gameInventoryController->itemsObtained = {kTin};
    Open();
    EXPECT_EQ(hints().currentHint(), 3) << "the tin is held unopened";
    Close();
    // The assignment replaces the whole list, so the tin is no longer held.
    game.manager().gameInventoryController->itemsObtained = {kKey};
    Open();
    EXPECT_EQ(hints().currentHint(), 4) << "the gear is not fitted";
    Close();
    // The key stays in the list from above, which is why stage 6 is expected and not 7.
    SolveUpToTheDoor();
    Open();
    EXPECT_EQ(hints().currentHint(), 6) << "the key is still held";
}

TEST_F(Hints, AStageWithoutConditionsIsCurrentOnceThoseBeforeAreSolved) {
    SolveUpToTheDoor();
    Open();
    EXPECT_EQ(hints().currentHint(), 7);
    EXPECT_TRUE(game.room().hintsLoader->hintStubs[7]->objectCheckers.empty());
    EXPECT_TRUE(PictureShown());
}

TEST_F(Hints, WithEveryStageSolvedOnlyTheClosingTextShows) {
    SolveUpToTheDoor();
    // A stage without conditions would stay current for good. With it gone, indexes 0 to 6 remain
    // and the current hint, 7, equals the number of stages.
    game.room().hintsLoader->hintStubs.pop_back();  // the room without its final stage
    Open();
    EXPECT_EQ(hints().currentHint(), 7) << "one past the last stage";
    EXPECT_TRUE(CompleteShown());
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(PrevShown());
    EXPECT_FALSE(NextShown());
}

struct FrameCase {
    Vec2 panel;
    Vec2 frame;
};

// For a 1000x500 panel three quarters is 750x375; the full height gives a width of 375 * 8 / 5 =
// 600, which fits. For 800x1000 the limit is 600x750, so the width of 600 decides and the height
// is 375.
TEST(HintsFrame, TheLargestEightByFiveFrameInsideThreeQuartersOfThePanel) {
    const FrameCase cases[] = {
        {{1000, 500}, {600, 375}},   // height bound
        {{800, 1000}, {600, 375}},   // width bound
        {{1600, 1000}, {1200, 750}}, // exact
        {{1920, 1080}, {1296, 810}},
    };
    for (const FrameCase& c : cases) {
        Vec2 got = GameHintsController::FrameSize(c.panel);
        EXPECT_FLOAT_EQ(got.x, c.frame.x) << c.panel.x << "x" << c.panel.y;
        EXPECT_FLOAT_EQ(got.y, c.frame.y) << c.panel.x << "x" << c.panel.y;
    }
}

}  // namespace
}  // namespace hollowmere::testing
