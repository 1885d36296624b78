// The movers of one object: MoveObject's eased path (leg time, poses in order, the group
// rule, where a timed step falls in a depth-first chain), the constant move and the jump.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/interactable.h"
#include "core/move_object.h"

namespace hollowmere {
namespace {

using platform::EulerToQuat;
using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Each test fires movers from one scene by calling Execute, lets frames pass, and reads the moved
// transform beside the recorder that the mover's chain runs. A recorder's run count shows whether
// a chain went on, and its first frame shows when. What is read straight after Execute, before a
// frame passes, shows what the call does by itself, such as stopping another mover. Objects with
// several movers are addressed by component order, so the order in the scene file matters.
class MoveObjectTest : public testing::ActionFixture<> {
protected:
    MoveObjectTest() : ActionFixture("move_object.json") {}
    Vec3 PositionOf(const std::string& name) { return ObjectNamed(name).transform.localPosition; }
};

TEST_F(MoveObjectTest, TimesUnderHalfASecondRunAsFiveSecondLegs) {
    for (const char* name : {"ShortTime", "FiveSeconds", "HalfSecond"}) ComponentOn<MoveObject>(name).Execute();
    auto& shortDone = ComponentOn<ActionRecorder>("ShortTime");
    auto& fiveDone = ComponentOn<ActionRecorder>("FiveSeconds");
    auto& halfDone = ComponentOn<ActionRecorder>("HalfSecond");

    RunSeconds(2);
    ASSERT_EQ(shortDone.runs, 1);
    ASSERT_EQ(fiveDone.runs, 1);
    ASSERT_EQ(halfDone.runs, 1);
    // Equal arrival frames show equal leg times, since all three motions were started before the
    // first frame.
    EXPECT_EQ(shortDone.firstRunFrame, fiveDone.firstRunFrame);
    EXPECT_LT(halfDone.firstRunFrame, fiveDone.firstRunFrame);
    EXPECT_FALSE(ComponentOn<MoveObject>("ShortTime").isAnimating());

    // Past arrival the motion still eases on until its leg time is up: a push away is
    // undone only by the motions that are still running.
    RunSeconds(2);
    // Four seconds have passed here and 5.2 will have by the checks, just beyond a five-second
    // leg. The two long motions still have time to pull x from 5 back to 1, while the half-second
    // one has ended and leaves the 5 alone.
    for (const char* name : {"ShortTime", "FiveSeconds", "HalfSecond"}) ObjectNamed(name).transform.localPosition.x = 5;
    RunSeconds(1.2f);
    EXPECT_EQ(PositionOf("ShortTime"), Vec3(1, 0, 0));
    EXPECT_EQ(PositionOf("FiveSeconds"), Vec3(1, 0, 0));
    EXPECT_EQ(PositionOf("HalfSecond"), Vec3(5, 0, 0));
}

TEST_F(MoveObjectTest, PathPassesEachPoseInTurnAndLandsOnTheLast) {
    platform::Transform& lid = ObjectNamed("Lid").transform;
    auto& done = ComponentOn<ActionRecorder>("Lid");
    ComponentOn<MoveObject>("Lid").Execute();

    rt.Frame();
    EXPECT_GT(lid.localPosition.x, 0) << "already on the first pose: heads for the second at once";

    // The marker -1 means that y has not risen yet. The loop keeps the x of the first frame with y
    // above zero, and if the lid never rises the -1 fails the check below.
    float xWhenRising = -1;
    for (int frame = 0; frame < 120; ++frame) {
        if (xWhenRising < 0 && lid.localPosition.y > 0) xWhenRising = lid.localPosition.x;
        rt.Frame();
    }
    EXPECT_GE(xWhenRising, 0.9f) << "the third pose is approached only once the second is passed";
    EXPECT_EQ(lid.localPosition, Vec3(1, 1, 0));
    EXPECT_EQ(lid.localRotation, EulerToQuat({0, 90, 0}));
    EXPECT_EQ(done.runs, 1);
}

TEST_F(MoveObjectTest, TriggerDuringItsOwnMotionIsDropped) {
    auto moves = ObjectNamed("Door").GetComponents<MoveObject>();
    moves[0]->Execute();
    // The twin starts in the same frame as the door and is never triggered again, so it gives the
    // arrival frame of an undisturbed motion.
    ComponentOn<MoveObject>("DoorTwin").Execute();
    rt.RunFrames(3);
    moves[0]->Execute();

    RunSeconds(3);
    auto& opened = ComponentOn<ActionRecorder>("DoorOpened");
    EXPECT_EQ(opened.runs, 1);
    EXPECT_EQ(opened.firstRunFrame, ComponentOn<ActionRecorder>("DoorTwin").firstRunFrame)
        << "a restarted motion would arrive later than its untouched twin";
}

TEST_F(MoveObjectTest, SiblingStopsTheRunningMotionWithoutItsChain) {
    auto moves = ObjectNamed("Door").GetComponents<MoveObject>();
    MoveObject& open = *moves[0];
    MoveObject& close = *moves[1];
    open.Execute();
    rt.RunFrames(10);
    // These two checks give the rest its meaning: only a door caught under way and off its start
    // can show that the second mover stopped the first and brought it back.
    ASSERT_TRUE(open.isAnimating());
    ASSERT_GT(PositionOf("Door").x, 0);

    close.Execute();
    EXPECT_FALSE(open.isAnimating());
    RunSeconds(3);
    EXPECT_EQ(PositionOf("Door"), Vec3(0, 0, 0));
    // Three seconds are ample for the opening motion to arrive, so zero runs mean that its chain
    // was dropped, not delayed.
    EXPECT_EQ(ComponentOn<ActionRecorder>("DoorOpened").runs, 0);
    EXPECT_EQ(ComponentOn<ActionRecorder>("DoorClosed").runs, 1);
}

TEST_F(MoveObjectTest, ObjectHiddenMidMotionMovesAgainOnceShown) {
    MoveObject& open = *ObjectNamed("Door").GetComponents<MoveObject>()[0];
    open.Execute();
    rt.RunFrames(5);
    ObjectNamed("Door").SetActive(false);
    rt.RunFrames(5);
    ObjectNamed("Door").SetActive(true);
    // Hiding has ended the motion and showing does not resume it. Were the mover still animating,
    // the Execute below would be dropped as a trigger during its own motion.
    EXPECT_FALSE(open.isAnimating());

    open.Execute();
    RunSeconds(2.5f);
    EXPECT_EQ(PositionOf("Door"), Vec3(1, 0, 0));
    // Two starts but one run: the motion cut short by hiding never reaches its chain.
    EXPECT_EQ(ComponentOn<ActionRecorder>("DoorOpened").runs, 1);
}

TEST_F(MoveObjectTest, ChainRunsDepthFirstAndResumesAfterTheMotion) {
    ComponentOn<RoomObject>("ChainRoot").OnClicked();
    // No frame has passed since the click, so all five entries were logged inside OnClicked. A1.1
    // before A2 shows a branch followed to its end before its sibling, and B does not wait for the
    // timed step.
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"A", "A1", "A1.1", "A2", "B"}));

    int frames = testing::FramesUntilRun(rt, ComponentOn<ActionRecorder>("ChainMover"), 120);
    // More than one frame shows that T1 waits for the motion and is not merely put off to the next
    // frame.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"A", "A1", "A1.1", "A2", "B", "T1"}));
}

TEST_F(MoveObjectTest, ConstantMoveIsHalfwayAtHalfTimeAndChainsOnlyAtTheEnd) {
    auto& slider = ComponentOn<MoveObjectConstant>("Slider");
    auto& slid = ComponentOn<ActionRecorder>("Slider");
    auto& shortSlid = ComponentOn<ActionRecorder>("SliderShort");
    slider.Execute();
    ComponentOn<MoveObjectConstant>("SliderShort").Execute();

    RunSeconds(1);
    // The full move is one metre and 90 degrees in two seconds, so one second gives 0.5 and 45.
    // The tolerances allow for a few hundredths of a second: 0.02 is 0.04 s of travel.
    EXPECT_NEAR(PositionOf("Slider").x, 0.5f, 0.02f);
    EXPECT_NEAR(platform::QuatToEuler(ObjectNamed("Slider").transform.localRotation).y, 45, 1.5f);
    RunSeconds(0.9f);
    // At 1.9 s the chain has not run, and at 2.1 s it has. The eased move differs: it chains on
    // arrival, before its leg time is up.
    EXPECT_EQ(slid.runs, 0);
    EXPECT_TRUE(slider.isAnimating());
    RunSeconds(0.2f);
    EXPECT_EQ(slid.runs, 1);
    EXPECT_FALSE(slider.isAnimating());
    EXPECT_EQ(PositionOf("Slider"), Vec3(1, 0, 0));
    EXPECT_EQ(ObjectNamed("Slider").transform.localRotation, EulerToQuat({0, 90, 0}));

    // A time under half a second takes five.
    RunSeconds(0.4f);
    // The short slider started with the other one, so 1 + 0.9 + 0.2 + 0.4 = 2.5 s have passed,
    // half of five. The next 2.6 s take it to 5.1 s, just past its end.
    EXPECT_NEAR(PositionOf("SliderShort").x, 0.5f, 0.02f);
    RunSeconds(2.6f);
    EXPECT_EQ(shortSlid.runs, 1);
    EXPECT_EQ(PositionOf("SliderShort"), Vec3(1, 0, 0));
}

TEST_F(MoveObjectTest, ConstantMoveStopsTheEasedMoveButIsNotStoppedByIt) {
    auto& eased = ComponentOn<MoveObject>("Crate");
    auto& linear = ComponentOn<MoveObjectConstant>("Crate");
    eased.Execute();
    rt.RunFrames(5);
    linear.Execute();
    EXPECT_FALSE(eased.isAnimating());

    rt.RunFrames(5);
    eased.Execute();
    // The rule is one-sided: starting the eased move leaves the constant one running, and its
    // chain still follows.
    EXPECT_TRUE(linear.isAnimating());
    RunSeconds(1.1f);
    EXPECT_EQ(ComponentOn<ActionRecorder>("CrateLinear").runs, 1);
    EXPECT_FALSE(linear.isAnimating());
}

TEST_F(MoveObjectTest, JumpStopsTheEasedMoveAndChainsAtOnce) {
    auto& eased = ComponentOn<MoveObject>("Crate");
    eased.Execute();
    rt.RunFrames(5);
    ComponentOn<MoveObjectOnly>("Crate").Execute();

    // The run is counted before any frame passes, so the jump chains within its own Execute.
    EXPECT_EQ(ComponentOn<ActionRecorder>("CrateJumped").runs, 1);
    EXPECT_FALSE(eased.isAnimating());
    // An eased move that was still alive would use this time to pull the crate off the jump's pose
    // and run its own chain.
    RunSeconds(3);
    EXPECT_EQ(PositionOf("Crate"), Vec3(0, 2, 0));
    EXPECT_EQ(ObjectNamed("Crate").transform.localRotation, EulerToQuat({0, 45, 0}));
    EXPECT_EQ(ComponentOn<ActionRecorder>("CrateEased").runs, 0);
}

}  // namespace
}  // namespace hollowmere
