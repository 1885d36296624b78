// The tutorial's heads-up buttons, pause and completion panels, back key and checkers, through
// the real tutorial scene and its buttons.
#include <gtest/gtest.h>

#include "persistence/save_main_variables.h"
#include "platform/scene/runtime.h"
#include "tutorial/tutorial_actions.h"
#include "tutorial/tutorial_fixture.h"
#include "tutorial/tutorial_ui_controller.h"

namespace hollowmere::testing {
namespace {

using TutorialButtons = TutorialFixture;

// The two presses of the return button differ only in whether the grip has been taken. The first
// must leave the player at the table, while the second, made once TakeItem has waited out the
// pop-up, must lead to the front spot.
TEST_F(TutorialButtons, ReturnButtonWaitsForTheStepsItem) {
    TurnUntil([&] { return step1().isRotationReached; }, true, "the table");
    WalkTo("Table Spot");
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Table Spot")) << "went back before the grip was taken";
    TakeItem("Grip On Table");
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Front Spot"));
}

// Follows PlayStep3 as far as the lock case and stops there, because PlayStep3 itself goes on to
// the front spot and ends the step. The inventory lesson has to be finished first, since the front
// spot stays locked until the inventory closes.
TEST_F(TutorialButtons, ReturnButtonNeverStepsBackInStepThree) {
    PlayStep1();
    PlayStep2();
    OpenInventory();
    TapSlot(1);
    // The cap of 20 drags ends the loop even if the book never turns. The close press below counts
    // only once it has turned.
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    TapPanelButton("Close Button");
    TurnUntil([&] { return step3().isRotationReached; }, false, "the locked door");
    WalkTo("Lock Case Spot");
    // The count runs on from earlier presses, so it is read right before the one under test and
    // compared as a difference.
    const int clicks = game.SoundCount("Click");
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Lock Case Spot"));
    EXPECT_EQ(game.SoundCount("Click"), clicks + 1) << "the press is heard";
}

// Presses the button before, during and after the one lesson in steps 1 to 3 that uses it. A
// refused press still clicks, so the sound count alone does not show that the inventory opened.
TEST_F(TutorialButtons, InventoryButtonOpensOnlyAtTheScriptedMoments) {
    const int clicks = game.SoundCount("Click");
    game.TapButton("Inventory Button");
    EXPECT_FALSE(inventory().isOpen()) << "step 1 teaches no inventory";
    EXPECT_EQ(game.SoundCount("Click"), clicks + 1);
    PlayStep1();
    PlayStep2();
    OpenInventory();  // step 3's lesson
    EXPECT_TRUE(step3().isInventoryOpened);
    TapSlot(1);
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    TapPanelButton("Close Button");
    // Step 3's lesson is done: the button no longer opens it.
    game.TapButton("Inventory Button");
    EXPECT_FALSE(inventory().isOpen());
}

// At the start of step 5 the button is still refused. It answers only after the turn and the walk
// to the metal box.
TEST_F(TutorialButtons, InventoryButtonWaitsForTheMetalBoxInStepFive) {
    PlayStep1();
    PlayStep2();
    PlayStep3();
    PlayStep4();
    game.TapButton("Inventory Button");
    EXPECT_FALSE(inventory().isOpen()) << "the box is not reached yet";
    TurnUntil([&] { return step5().isRotationReached; }, true, "the metal box");
    WalkTo("Metal Box Spot");
    OpenInventory();
    EXPECT_TRUE(step5().isInventoryOpened);
}

TEST_F(TutorialButtons, RestartHalfWayFromThePausePanelStartsOverAndPlaysToTheEnd) {
    PlayStep1();
    PlayStep2();
    PlayStep3();
    PlayStep4();
    // Grip, book and head are held after step 4, so the empty list after the restart is a real
    // change.
    ASSERT_EQ(items().size(), 3u);
    game.TapButton("Pause Button");
    ASSERT_TRUE(tutorial().tutorialPausedController->panelShown());
    game.TapButton("Pause Panel/Card/Restart Button");
    // The checks below call progress(), items() and tutorial() afresh, so they read the scene that
    // follows the change and not a reference kept from before it.
    ASSERT_TRUE(game.FollowSceneChange());
    EXPECT_EQ(progress(), 0);
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(HintShown("step1aUI"));
    // Step 4 opened this drawer, so finding it closed shows that the room was reset along with the
    // progress.
    EXPECT_FALSE(game.BoolValue("Desk Drawer", "isOpened")) << "the room is as it was at the start";
    PlayAllSteps();
    EXPECT_TRUE(tutorial().tutorialCompleteController->panelShown());
}

// The first press pauses and the second resumes, and the hero's pause flag must follow the panel
// both times. With the inventory open, a press must neither close it nor bring up the pause panel
// over it.
TEST_F(TutorialButtons, BackKeyClosesThePausePanelAndDoesNothingWhileTheInventoryIsOpen) {
    game.PressBack();
    EXPECT_TRUE(tutorial().tutorialPausedController->panelShown());
    EXPECT_TRUE(game.hero().isPaused);
    game.PressBack();
    EXPECT_FALSE(tutorial().tutorialPausedController->panelShown());
    EXPECT_FALSE(game.hero().isPaused);
    PlayStep1();
    PlayStep2();
    OpenInventory();
    game.PressBack();
    EXPECT_TRUE(inventory().isOpen());
    EXPECT_FALSE(tutorial().tutorialPausedController->panelShown());
}

TEST_F(TutorialButtons, FinishedTutorialReplayedCompletesAgain) {
    for (int round = 0; round < 2; ++round) {
        PlayAllSteps();
        ASSERT_TRUE(tutorial().tutorialCompleteController->panelShown()) << "round " << round;
        EXPECT_TRUE(SaveMainVariables::instance->isTutorialFinished);
        EXPECT_TRUE(game.hero().isPaused) << "nothing answers behind the completion panel";
        // Only the first round presses replay. The second ends on the completion panel, having
        // started again from progress 0.
        if (round == 0) {
            game.TapButton("Tutorial Panel/Card/Replay Button");
            ASSERT_TRUE(game.FollowSceneChange());
            EXPECT_EQ(progress(), 0);
        }
    }
}

// One progress value with the answer expected in each mode, against the fixed list {3, 4}.
struct CheckerCase {
    int progress;
    bool anyOf;   // isAnd false
    bool allOf;   // isAnd true
};

// With isAnd false one matching entry is enough; with isAnd true every entry must match. At
// progress 3 the entry 3 matches and 4 does not, so the answers are true and false. Progress 5
// must fail in both modes, which rules out an "at least" comparison.
TEST_F(TutorialButtons, TutorialCheckerComparesTheRunningStep) {
    platform::SceneObject* holder = game.runtime().CreateObject("Checker Probe", nullptr);
    TutorialChecker& checker = *holder->AddComponent<TutorialChecker>();
    checker.tutorialController = &room();
    checker.progresses = {3, 4};
    for (CheckerCase c : {CheckerCase{0, false, false}, {2, false, false}, {3, true, false}, {4, true, false},
                          {5, false, false}, {6, false, false}}) {
        // Progress is overwritten by hand and no frame is stepped in this test, so the checker is
        // asked directly about each value.
        room().progress = c.progress;
        checker.isAnd = false;
        EXPECT_EQ(checker.Check(), c.anyOf) << "progress " << c.progress;
        checker.isAnd = true;
        EXPECT_EQ(checker.Check(), c.allOf) << "progress " << c.progress;
    }
    // With no entries, nothing can match and nothing can fail to match, so any-of gives false and
    // all-of gives true.
    checker.progresses.clear();
    checker.isAnd = false;
    EXPECT_FALSE(checker.Check());
    checker.isAnd = true;
    EXPECT_TRUE(checker.Check());
}

}  // namespace
}  // namespace hollowmere::testing
