// The tutorial's inventory: each press passes only at the step and in the order its lesson
// teaches, the book of the first lesson turns only under a rightward drag, and nothing is saved.
#include <gtest/gtest.h>

#include "inventory/item_preview.h"
#include "persistence/save_level_variables.h"
#include "platform/scene/transform.h"
#include "tutorial/tutorial_fixture.h"
#include "tutorial/tutorial_item_preview.h"
#include "tutorial/tutorial_item_preview_controller.h"

namespace hollowmere::testing {
namespace {

// Each test starts in step 3 with the inventory open and {kGrip, kBook} held. A fatal failure
// during SetUp keeps the test body from running.
class TutorialInventory : public TutorialFixture {
protected:
    void SetUp() override {
        PlayStep1();
        PlayStep2();
        OpenInventory();
    }
    // The cast is unchecked and the result is dereferenced at once, so the preview controller must
    // hold a copy of the book, and that copy must be a TutorialItemPreview.
    TutorialItemPreview& book() {
        return *static_cast<TutorialItemPreview*>(tutorial().tutorialItemPreviewController->FirstCopy(kBook));
    }
};

TEST_F(TutorialInventory, OnlyTheBooksSlotAnswersInTheFirstLessonAndOnlyOnce) {
    TapSlot(0);
    EXPECT_FALSE(step3().isBookSelected);
    // A selected slot of -1 means that nothing is chosen.
    EXPECT_EQ(inventory().selectedSlot1(), -1) << "the grip must not be chosen here";
    TapSlot(1);
    EXPECT_TRUE(step3().isBookSelected);
    EXPECT_EQ(inventory().selectedSlot1(), 1);
    EXPECT_TRUE(HintShown("step3cUI"));
    TapSlot(1);
    EXPECT_EQ(inventory().selectedSlot1(), 1) << "a second tap must not put the book away";
}

// A press on close before the turn clicks but changes neither the panel nor the step's flag.
TEST_F(TutorialInventory, CloseIsOnlyHeardUntilTheBookHasTurned) {
    TapSlot(1);
    const int clicks = game.SoundCount("Click");
    TapPanelButton("Close Button");
    EXPECT_TRUE(inventory().isOpen());
    EXPECT_EQ(game.SoundCount("Click"), clicks + 1);
    EXPECT_FALSE(step3().isInventoryClosed);
}

TEST_F(TutorialInventory, BookTurnsOnlyUnderARightwardDragAndLandsFaceUpAt150) {
    TapSlot(1);
    game.Step(20);  // the grow-in
    // Ten long leftward strokes come first, so that a turn counted by distance alone would show up
    // in totalRotation.
    for (int i = 0; i < 10; ++i) DragRightOverPanel(-200);
    game.Drag(platform::Vec2(640, 200), platform::Vec2(0, 300), 10);
    EXPECT_FALSE(step3().isBookRotated) << "leftward and upward drags must not count";
    EXPECT_FLOAT_EQ(book().totalRotation, 0);
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    ASSERT_TRUE(step3().isBookRotated);
    // The last stroke may carry the total past the finishing angle, hence "at least", while the
    // book itself must come to rest at 180.
    EXPECT_GE(book().totalRotation, TutorialItemPreview::kTurnToFinish);
    EXPECT_NEAR(platform::WrapDegrees(book().transform().eulerAngles().y), 180, 1e-2);
    EXPECT_TRUE(HintShown("step3dUI"));
}

// The same 60-pixel drag is made at 30 and at 120 frames a second. totalRotation adds up over
// both, so the second drag's share is the difference: if the first gave 20 degrees, the total must
// then be 40.
TEST_F(TutorialInventory, BookTurnsAsFarAtAnyFrameRate) {
    TapSlot(1);
    game.Step(20);
    game.runtime().clock().SetFixedStep(true, 1.0f / 30.0f);
    DragRightOverPanel(60);
    const float at30 = book().totalRotation;
    game.runtime().clock().SetFixedStep(true, 1.0f / 120.0f);
    DragRightOverPanel(60);
    EXPECT_NEAR(book().totalRotation - at30, at30, 1e-3);
    game.runtime().clock().SetFixedStep(true, 1.0f / 60.0f);
}

// The rest of step 3 is written out because PlayStep3 starts by opening the inventory, which SetUp
// has already done.
TEST_F(TutorialInventory, CombiningInTheFifthStepGivesTheScrewdriverAndSavesNothing) {
    TapSlot(1);
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    TapPanelButton("Close Button");
    TurnUntil([&] { return step3().isRotationReached; }, false, "the locked door");
    WalkTo("Lock Case Spot");
    TurnUntil([&] { return game.ColliderScreenPoint("Front Spot", probe_); }, true, "the front spot");
    WalkTo("Front Spot");
    game.Step();
    PlayStep4();
    TurnUntil([&] { return step5().isRotationReached; }, true, "the metal box");
    WalkTo("Metal Box Spot");
    OpenInventory();
    TapPanelButton("Combine Button");
    EXPECT_FALSE(step5().isCombined) << "nothing is chosen yet";
    // The head in slot 2 is refused while the grip is not chosen. The same tap counts after slot
    // 0, which fixes the order of the lesson.
    TapSlot(2);
    EXPECT_FALSE(step5().isHeadSelected) << "the grip comes first";
    TapSlot(0);
    TapSlot(2);
    TapPanelButton("Combine Button");
    EXPECT_TRUE(step5().isCombined);
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver}));
    // Checked right after the press, without waiting for the pop-up to go, so it must still be
    // showing.
    EXPECT_TRUE(tutorial().tutorialItemObtainedController->isShowing());
    // Obtaining items in the tutorial must leave no save data for levels 1 to 20 and no stored
    // progress.
    for (int level = 1; level <= 20; ++level) EXPECT_FALSE(SaveLevelVariables::instance->HasSaveData(level));
    EXPECT_EQ(SaveLevelVariables::instance->progress.size(), 0u);
}

}  // namespace
}  // namespace hollowmere::testing
