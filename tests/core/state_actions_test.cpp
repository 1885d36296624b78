// The state writers: setters that never add keys, switches, shown objects and hiders,
// colliders out of the ray's way, and a position checker given new records.
#include <gtest/gtest.h>

#include "action_recorder.h"
#include "core/state_actions.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"

namespace hollowmere {
namespace {

using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Every test loads the same scene afresh, executes state-writing components on it and reads the
// result back from the objects, the checkers or a raycast. The writers share the scene's objects,
// so one action's effect is the next one's starting point, and the order of the steps within a
// test matters. The recorder log shows which chains ran on after a writer.
class StateActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        // The log is reached through a static call and outlives a single test, so entries left by
        // an earlier test would break the exact comparisons below.
        ActionRecorder::Log().clear();
        testing::LoadActionFixture("state_actions.json");
    }
    RoomObject& door() { return ComponentOn<RoomObject>("Door"); }
    // Several components of one type sit on the same object, and the index picks one by its place
    // there. An index past the end throws from at() instead of reading out of range.
    template <class T> T& Nth(const std::string& objectName, size_t i) {
        return *ObjectNamed(objectName).GetComponents<T>().at(i);
    }

    platform::Runtime rt;
};

TEST_F(StateActionsTest, SetBoolValueWritesHeldKeysAndNeverAddsOne) {
    ComponentOn<SetBoolValue>("Setters").Execute();
    EXPECT_TRUE(door().boolValues.at("open"));
    // The size is checked as well as the value: a write through operator[] for the missing key
    // would have made it 2.
    EXPECT_EQ(door().boolValues.size(), 1u);
    EXPECT_FALSE(ComponentOn<BoolChecker>("Setters").Check()) << "the skipped key is still missing";
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after set"}));
}

TEST_F(StateActionsTest, SetIntValueIsSeenByTheNextCheckerOfTheChain) {
    ComponentOn<SetIntValue>("Setters").Execute();
    EXPECT_EQ(door().intValues.at("value"), 5);
    EXPECT_EQ(door().intValues.count("missing"), 0u);
    // The gated recorder shows that the checker in the chain already saw the new 5; a write
    // delayed past the chain would leave the log empty.
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"gated"}));
}

TEST_F(StateActionsTest, SwitchingAKeyTwiceInOneRunLeavesItWhereItWas) {
    Nth<SwitchBoolValue>("Setters", 0).Execute();
    EXPECT_FALSE(door().boolValues.at("open"));
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after switch"}));

    // The second switcher starts from the false checked above and turns the key to true. The ghost
    // key must not come into being through the switch.
    Nth<SwitchBoolValue>("Setters", 1).Execute();
    EXPECT_TRUE(door().boolValues.at("open"));
    EXPECT_EQ(door().boolValues.count("ghost"), 0u);
}

TEST_F(StateActionsTest, OnlyTheHiderVariantKeepsAHiddenObjectShown) {
    // Both run before the objects' first frame, as a restore does.
    Nth<DeactivateObject>("Showers", 0).Execute();
    ComponentOn<DeactivateHiderObject>("Showers").Execute();
    // The hider acts in this first frame, after both showers have run, so the frame decides which
    // of the two objects stays shown.
    rt.Frame();
    EXPECT_FALSE(ObjectNamed("SecretA").activeSelf()) << "the hider still hides it";
    EXPECT_TRUE(ObjectNamed("SecretB").activeSelf());

    // More frames make sure that the hider does not merely act later.
    rt.RunFrames(3);
    EXPECT_TRUE(ObjectNamed("SecretB").activeSelf());
}

TEST_F(StateActionsTest, ActiveFlagFollowsTheRecordWithOrWithoutAHider) {
    // The first frame passes before the action here, the reverse of the order in the test above.
    rt.Frame();
    Nth<DeactivateObject>("Showers", 1).Execute();
    EXPECT_FALSE(ObjectNamed("Plain").activeSelf());
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after hide"}));

    Nth<DeactivateHiderObject>("Showers", 1).Execute();
    EXPECT_TRUE(ObjectNamed("Plain").activeSelf());
}

TEST_F(StateActionsTest, SwitchedOffColliderIsNotHitByRays) {
    rt.Frame();
    const platform::Ray ray{{0, 0, 0}, {0, 0, 1}};
    platform::RaycastHit hit;
    // The hit has to be proven first; without it the miss after the switch would say nothing about
    // the collider.
    ASSERT_TRUE(platform::Physics::Raycast(ray, hit));

    Nth<DeactivateCollider>("ColliderSwitches", 0).Execute();
    EXPECT_FALSE(platform::Physics::Raycast(ray, hit));
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after collider"}));

    Nth<DeactivateCollider>("ColliderSwitches", 1).Execute();
    EXPECT_TRUE(platform::Physics::Raycast(ray, hit));
}

TEST_F(StateActionsTest, PositionCheckerTakesTheNewRecordsAxisAndRule) {
    // The reference is kept through the whole test because the retargeting actions change this
    // checker in place.
    auto& drawerOpen = ComponentOn<PositionChecker>("DrawerCheck");
    EXPECT_FALSE(drawerOpen.Check());

    // The object does not move between the two checks, so the answer turns from false to true
    // through the new records alone. The limit is inclusive: 0.3 passes against 0.3.
    Nth<ChangePositionChecker>("Retargets", 0).Execute();
    EXPECT_TRUE(drawerOpen.Check()) << "x 0.3 is at or below 0.3, and any one record will do";
    EXPECT_FALSE(drawerOpen.isAnd);
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after retarget"}));

    Nth<ChangePositionChecker>("Retargets", 1).Execute();
    EXPECT_EQ(drawerOpen.orientation, Orientation::Y);
    EXPECT_FALSE(drawerOpen.Check()) << "y 0 is below 0.1";
}

}  // namespace
}  // namespace hollowmere
