// Scaling the carrying object over time or at once, and the scale jump's stop of the
// object's eased moves.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/move_object.h"
#include "core/scale_object.h"

namespace hollowmere {
namespace {

using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Components are fetched by object name from one loaded scene, executed, and followed frame by
// frame; the recorders' run counts then tell a finished action from a stopped one.
class ScaleObjectTest : public testing::ActionFixture<> {
protected:
    ScaleObjectTest() : ActionFixture("scale_object.json") {}
};

TEST_F(ScaleObjectTest, ShortScaleTakesFiveSecondsAndDropsRetriggers) {
    auto& shrink = ComponentOn<ScaleObjectConstant>("Lamp");
    auto& shrunk = ComponentOn<ActionRecorder>("Lamp");
    platform::Transform& lamp = ObjectNamed("Lamp").transform;
    shrink.Execute();

    RunSeconds(2.5f);
    EXPECT_NEAR(lamp.localScale.x, 0.5f, 0.02f);
    shrink.Execute();
    // This brings the total to 4.9 s and the next step to 5.1 s, so the end must fall between
    // them. Had the second Execute restarted the scale, it would end at 7.5 s.
    RunSeconds(2.4f);
    EXPECT_EQ(shrunk.runs, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(shrunk.runs, 1);
    EXPECT_EQ(lamp.localScale, Vec3(0, 0, 0));
    EXPECT_FALSE(shrink.isAnimating());
}

TEST_F(ScaleObjectTest, ScaleJumpStopsTheEasedMoveOfItsObject) {
    auto& eased = ComponentOn<MoveObject>("Panel");
    eased.Execute();
    rt.RunFrames(5);
    // Read while the move is under way and before the jump, so the exact comparison three seconds
    // later catches any further write to the height.
    const float heightWhenStopped = ObjectNamed("Panel").transform.localPosition.y;
    ComponentOn<ScaleObjectOnly>("Panel").Execute();

    EXPECT_EQ(ObjectNamed("Panel").transform.localScale, Vec3(2, 2, 2));
    EXPECT_EQ(ComponentOn<ActionRecorder>("PanelGrown").runs, 1);
    RunSeconds(3);
    EXPECT_EQ(ObjectNamed("Panel").transform.localPosition.y, heightWhenStopped);
    EXPECT_EQ(ComponentOn<ActionRecorder>("PanelMoved").runs, 0);
}

}  // namespace
}  // namespace hollowmere
