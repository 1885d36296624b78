// Room 1 played from its first frame to its end by touches alone: walks between the four
// spots, the glance at the note, the drawer, the way back along a path and the custom way
// back, the door, and the walk out that ends the level.
#include <gtest/gtest.h>

#include "core/hero.h"
#include "platform/collider.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

class Room1Walkthrough : public ::testing::Test {
protected:
    void WalkTo(const std::string& spotName) {
        game.TapObject(spotName);
        EXPECT_TRUE(game.hero().isMoving) << "tapping " << spotName << " did not start a walk";
        game.WaitUntilAtSpot();
        EXPECT_EQ(game.spot(), game.SpotNamed(spotName));
    }
    void GoBack() {
        game.TapButton("Return Button");
        game.WaitUntilAtSpot();
    }

    Walkthrough game;
};

TEST_F(Room1Walkthrough, TouchesAloneLeadFromTheFirstFrameToTheLevelsEnd) {
    ASSERT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    EXPECT_TRUE(game.Idle());

    // The note: a scripted glance that blocks the player and hands the view back.
    WalkTo("Table Spot");
    game.TapObject("Note");
    EXPECT_TRUE(game.hero().isAnimating);
    EXPECT_FALSE(game.ButtonInteractable("Pause Button"));
    game.WaitUntilIdle();
    EXPECT_EQ(game.SoundCount("On"), 1);
    EXPECT_EQ(game.SoundCount("Off"), 1);
    EXPECT_LT(glm::distance(game.hero().transform().position(), game.spot()->point->position()), 1e-4f);
    EXPECT_TRUE(game.ButtonInteractable("Pause Button"));
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));

    // The drawer slides out at the cabinet and stays out.
    WalkTo("Cabinet Spot");
    game.TapObject("Drawer");
    game.Step(70);
    EXPECT_NEAR(game.Find("Drawer")->transform.localPosition.x, -0.42f, 1e-4f);
    EXPECT_FALSE(game.Get<platform::Collider>("Drawer/Drawer Front")->enabled);
    EXPECT_EQ(game.SoundCount("MetalClick"), 1);
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));

    // From the door, going back leads to the table, not to the spot it came from.
    WalkTo("Door Spot");
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Table Spot"));
    GoBack();
    WalkTo("Door Spot");

    // The door swings open; from then on there is no way back from it.
    game.TapObject("Door");
    game.WaitUntilIdle();
    game.Step(90);  // the door eases on after the chain has gone on
    EXPECT_NEAR(game.Find("Door")->transform.localEulerAngles().y, 105.0f, 0.5f);
    EXPECT_FALSE(game.ButtonInteractable("Return Button"));

    game.TapObject("Exit");
    game.StepUntil([&] { return game.manager().levelCompleted(); }, "the level's end");
    EXPECT_EQ(game.SoundCount("Rise"), 1);
    EXPECT_TRUE(game.hero().isAnimating) << "the player stays held once the level is over";
}

}  // namespace
}  // namespace hollowmere::testing
