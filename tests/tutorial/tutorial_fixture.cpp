// The seven steps played by touches, each checking the hints and flags a player would see
// change.
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {

// Each of the first six steps asserts the progress it must end on, so the next can rely on it. A
// failed ASSERT returns only from this helper: PlayAllSteps stops on it, but a test that calls the
// steps one by one goes on.
void TutorialFixture::PlayStep1() {
    ASSERT_EQ(progress(), 0);
    EXPECT_TRUE(HintShown("step1aUI"));
    TurnUntil([&] { return step1().isRotationReached; }, true, "the table");
    // Exact equality holds although the drags are coarse, because the step snaps the heading once
    // its turn is reached.
    EXPECT_FLOAT_EQ(game.Heading(), 90);
    EXPECT_TRUE(HintShown("step1b"));
    WalkTo("Table Spot");
    EXPECT_TRUE(HintShown("step1c"));
    TakeItem("Grip On Table");
    EXPECT_EQ(items(), std::vector<int>({kGrip}));
    EXPECT_TRUE(HintShown("step1dUI"));
    GoBack();
    // One more frame runs after the walk back before the hint and the progress are read.
    game.Step();
    EXPECT_FALSE(HintShown("step1UI"));
    ASSERT_EQ(progress(), 1);
}

void TutorialFixture::PlayStep2() {
    TurnUntil([&] { return step2().isRotationReached; }, true, "the bookshelf");
    EXPECT_FLOAT_EQ(game.Heading(), 270);
    WalkTo("Bookshelf Spot");
    TakeItem("Book On Shelf");
    EXPECT_EQ(items(), std::vector<int>({kGrip, kBook}));
    GoBack();
    game.Step();
    ASSERT_EQ(progress(), 2);
}

// Slots follow the order of items(). The list is {kGrip, kBook} here, so slot 1 is the book.
void TutorialFixture::PlayStep3() {
    OpenInventory();
    EXPECT_TRUE(HintShown("step3bUI"));
    TapSlot(1);
    EXPECT_TRUE(step3().isBookSelected);
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    // Fatal, because the inventory does not close before the book has turned, and the rest of the
    // step is played in the room.
    ASSERT_TRUE(step3().isBookRotated);
    TapPanelButton("Close Button");
    ASSERT_FALSE(inventory().isOpen());
    TurnUntil([&] { return step3().isRotationReached; }, false, "the locked door");
    EXPECT_FLOAT_EQ(game.Heading(), 185);
    WalkTo("Lock Case Spot");
    EXPECT_TRUE(HintShown("step3g"));
    // The way back is behind the player: the return button is idle in this step.
    TurnUntil([&] { return game.ColliderScreenPoint("Front Spot", probe_); }, true, "the front spot");
    // The turn before this ends when the spot's collider can be found on the screen, not on a step
    // flag, so that the spot can be tapped.
    WalkTo("Front Spot");
    game.Step();
    ASSERT_EQ(progress(), 3);
}

void TutorialFixture::PlayStep4() {
    WalkTo("Back Spot");
    game.Step();
    EXPECT_TRUE(step4().isRoomEntered);
    TurnUntil([&] { return step4().isRotationReached; }, false, "the desk");
    WalkTo("Drawer Desk Spot");
    game.TapObject("Desk Drawer");
    // Gives the drawer 60 frames to open before the head inside it is tapped.
    game.Step(60);
    EXPECT_TRUE(game.BoolValue("Desk Drawer", "isOpened"));
    TakeItem("Head In Drawer");
    EXPECT_EQ(items(), std::vector<int>({kGrip, kBook, kHead}));
    GoBack();
    game.Step();
    ASSERT_EQ(progress(), 4);
}

// Combining changes the slot numbers. From {kGrip, kBook, kHead}, slots 0 and 2 are used up and
// the screwdriver is added at the end, leaving {kBook, kScrewdriver}, so the next tap on slot 1
// picks the screwdriver.
void TutorialFixture::PlayStep5() {
    TurnUntil([&] { return step5().isRotationReached; }, true, "the metal box");
    WalkTo("Metal Box Spot");
    OpenInventory();
    TapSlot(0);
    TapSlot(2);
    TapPanelButton("Combine Button");
    WaitForPopup();
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver}));
    TapSlot(1);
    TapPanelButton("Use Button");
    // The taps on the screws depend on the item in use, so the step stops here if it is not the
    // screwdriver.
    ASSERT_EQ(inventory().usedItem, kScrewdriver);
    for (int i = 0; i < 4; ++i) game.TapObject("Screw " + std::to_string(i));
    game.Step();
    EXPECT_TRUE(step5().isScrewsRemoved);
    game.TapObject("Metal Lid");
    game.Step(60);
    EXPECT_TRUE(step5().isLidOpened);
    TakeItem("Wheel In Box");
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver, kWheel}));
    GoBack();
    game.Step();
    ASSERT_EQ(progress(), 5);
}

// The hinge is tapped twice with different results: the first tap places the wheel and takes it
// out of the items, the second opens the safe. The gift is taken only after 75 frames of opening.
void TutorialFixture::PlayStep6() {
    TurnUntil([&] { return step6().isRotationReached; }, true, "the safe");
    WalkTo("Safe Box Spot");
    OpenInventory();
    TapSlot(2);
    TapPanelButton("Use Button");
    ASSERT_EQ(inventory().usedItem, kWheel);
    game.TapObject("Safe Hinge");
    game.Step();
    EXPECT_TRUE(step6().isWheelPlaced);
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver}));
    game.TapObject("Safe Hinge");
    game.Step(75);
    EXPECT_TRUE(step6().isSafeBoxOpened);
    TakeItem("Gift In Safe");
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver, kGiftBox}));
    GoBack();
    game.Step();
    ASSERT_EQ(progress(), 6);
}

// Slot 2 is tapped twice for different items. It holds the gift box first, and after dismantling
// the keycard stands in the same place. No progress is asserted at the end; callers look at the
// completion panel instead.
void TutorialFixture::PlayStep7() {
    TurnUntil([&] { return step7().isRotationReached; }, true, "the doorway");
    // A tolerance is used because the heading expected here is zero.
    EXPECT_NEAR(game.Heading(), 0, 1e-3);
    WalkTo("Front Spot");
    WalkTo("Keycard Place Spot");
    OpenInventory();
    TapSlot(2);
    TapPanelButton("Dismantle Button");
    WaitForPopup();
    EXPECT_EQ(items(), std::vector<int>({kBook, kScrewdriver, kKeycard}));
    TapSlot(2);
    TapPanelButton("Use Button");
    ASSERT_EQ(inventory().usedItem, kKeycard);
    game.TapObject("Lock Case");
    game.Step(80);
    EXPECT_TRUE(step7().isKeycardPlaced);
    WalkTo("Exit Spot");
}

}  // namespace hollowmere::testing
