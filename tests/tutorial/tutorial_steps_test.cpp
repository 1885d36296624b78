// The steps' turn windows, their snaps and the locks between them, in the real tutorial scene.
#include <gtest/gtest.h>

#include "core/stand_spot.h"
#include "platform/scene/transform.h"
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {
namespace {

// Sets a spot's heading directly instead of dragging, so that the edges of a step's turn window
// can be tested to half a degree.
class TutorialSteps : public TutorialFixture {
protected:
    // Where a drag would have left the spot's heading; the step reads it on the next frame.
    void PointSpotAt(StandSpot& spot, float heading) {
        // Only the y angle is replaced; x and z are kept, so the spot's tilt does not change.
        platform::Vec3 e = spot.point->eulerAngles();
        spot.point->SetEulerAngles(platform::Vec3(e.x, heading, e.z));
        game.Step();
    }
    // The heading of the spot itself, brought into one full turn so that it can be compared with
    // plain degrees.
    float SpotHeading(StandSpot& spot) { return platform::WrapDegrees(spot.point->eulerAngles().y); }
};

struct WindowCase {
    float heading;
    bool reached;
};

// 350 is a larger number than 85 but lies to the left of zero, so it must not count as reached.
// The case of 85 has to come last, because reaching it snaps the spot to 90 and locks it.
TEST_F(TutorialSteps, FirstTurnWaitsAcrossZeroAndSnapsToTheTableFrom85) {
    StandSpot& front = *step1().spotFront;
    for (WindowCase c : {WindowCase{350, false}, {0, false}, {30, false}, {84.5f, false}, {85, true}}) {
        PointSpotAt(front, c.heading);
        ASSERT_EQ(step1().isRotationReached, c.reached) << "heading " << c.heading;
    }
    EXPECT_FLOAT_EQ(SpotHeading(front), 90);
    EXPECT_FLOAT_EQ(game.Heading(), 90);
    EXPECT_FALSE(front.isRotatable);
    EXPECT_TRUE(game.Find("Table Spot")->activeSelf());
    EXPECT_FALSE(HintShown("step1aUI"));
    EXPECT_TRUE(HintShown("step1b"));
}

// Twelve strokes to the right turn the view left until it meets its limit at 350, ten degrees left
// of zero, where the first turn does not count as reached.
TEST_F(TutorialSteps, DraggingLeftFromTheStartStopsAt350) {
    for (int i = 0; i < 12; ++i) {
        game.Drag(platform::Vec2(400, 360), platform::Vec2(300, 0), 10);
        game.WaitUntilIdle();
    }
    EXPECT_NEAR(platform::WrapDegrees(game.Heading()), 350, 1e-3);
    EXPECT_FALSE(step1().isRotationReached);
}

TEST_F(TutorialSteps, LastTurnWindowWrapsThroughZero) {
    // One heading lies on each side of zero. Reaching the turn changes the step, so each heading
    // gets a freshly entered scene played up to step 7.
    for (float heading : {356.0f, 3.0f}) {
        game.Enter(0, false);
        PlayStep1();
        PlayStep2();
        PlayStep3();
        PlayStep4();
        PlayStep5();
        PlayStep6();
        StandSpot& back = *step7().spotBack;
        // A heading outside the window comes first, to show that the turn was not already counted.
        PointSpotAt(back, 300);
        ASSERT_FALSE(step7().isRotationReached);
        PointSpotAt(back, heading);
        EXPECT_TRUE(step7().isRotationReached) << "heading " << heading;
        // Shifting by 180 before wrapping and back afterwards measures the distance from zero on
        // both sides: 359.9995 becomes -0.0005, where a plain wrapped angle would look almost a
        // full turn away.
        EXPECT_NEAR(platform::WrapDegrees(SpotHeading(back) + 180) - 180, 0, 1e-3) << "heading " << heading;
        EXPECT_TRUE(game.Find("Front Spot")->activeSelf());
    }
}

// The same kind of drag that turns the view elsewhere must leave the heading as it was until the
// book lesson is closed. Closing unlocks the spot with limits of 180 to 270, which hold the
// heading of 185 that the locked door's turn snaps to.
TEST_F(TutorialSteps, FrontSpotStaysLockedInStepThreeUntilTheInventoryCloses) {
    PlayStep1();
    PlayStep2();
    StandSpot& front = *step3().spotFront;
    const float before = game.Heading();
    game.Drag(platform::Vec2(700, 360), platform::Vec2(300, 0), 10);
    game.WaitUntilIdle();
    EXPECT_FALSE(front.isRotatable);
    EXPECT_FLOAT_EQ(game.Heading(), before);
    OpenInventory();
    TapSlot(1);
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    TapPanelButton("Close Button");
    EXPECT_TRUE(front.isRotatable);
    EXPECT_FLOAT_EQ(front.minYAngle, 180);
    EXPECT_FLOAT_EQ(front.maxYAngle, 270);
}

// The step objects and their hint groups must change over together: once step 1 is done its object
// and hints are off, and those of step 2 are on.
TEST_F(TutorialSteps, EachStepRunsOnlyWhileItsObjectIsActiveAndHandsOverInOrder) {
    EXPECT_TRUE(game.Find("Step 1")->activeSelf());
    EXPECT_FALSE(game.Find("Step 2")->activeSelf());
    PlayStep1();
    EXPECT_FALSE(game.Find("Step 1")->activeSelf());
    EXPECT_TRUE(game.Find("Step 2")->activeSelf());
    EXPECT_FALSE(HintShown("step1UI"));
    EXPECT_TRUE(HintShown("step2UI"));
    EXPECT_TRUE(HintShown("step2aUI"));
}

}  // namespace
}  // namespace hollowmere::testing
