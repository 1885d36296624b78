// Immediate placement actions on other objects: copies and mirrors of a leader, set
// poses, re-parenting that keeps the world placement, a spot's fixed heading, bodies
// handed to and from the physics, and resets of room objects.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/easing.h"
#include "core/placement_actions.h"
#include "core/stand_spot.h"

namespace hollowmere {
namespace {

using platform::EulerToQuat;
using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// The tests run an action held by one object and read the transforms of others straight
// afterwards, since these actions finish inside Execute. Only the physics test lets frames pass,
// and only the reset test reads the shared recorder log. World positions are compared with a small
// tolerance, because after a change of parent they are computed anew through another chain of
// transforms, while directly written local values are compared exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PlacementActionsTest : public testing::ActionFixture<> {
protected:
    PlacementActionsTest() : ActionFixture("placement_actions.json") {}
    platform::Transform& Placement(const std::string& name) { return ObjectNamed(name).transform; }
};

TEST_F(PlacementActionsTest, FollowersCopyOrMirrorTheLeadersLocalPlacement) {
    ComponentOn<FollowObject>("Mirror").Execute();
    EXPECT_EQ(Placement("Mirror").localPosition, Vec3(1, -0.4f, 3)) << "only y follows, mirrored";

    ComponentOn<FollowObjectOnly>("Copy").Execute();
    EXPECT_EQ(Placement("Copy").localPosition, Placement("Leader").localPosition);
    EXPECT_EQ(Placement("Copy").localRotation, Placement("Leader").localRotation);

    ComponentOn<SetObjectTransform>("Placer").Execute();
    EXPECT_EQ(Placement("Target").localPosition, Vec3(2, 0, 0));
    EXPECT_EQ(Placement("Target").localRotation, EulerToQuat({0, 0, 90}));
}

TEST_F(PlacementActionsTest, ReparentingKeepsTheWorldPlacement) {
    auto parents = ObjectNamed("Shelving").GetComponents<SetParent>();
    // World values are copied before either action runs, as the transforms themselves give only
    // the current placement.
    const Vec3 bookWorld = Placement("Book").position();
    const platform::Quat bookRotation = Placement("Book").rotation();
    const Vec3 pageWorld = Placement("Page").position();

    parents[0]->Execute();
    // The parent is checked as well as the place: an action that did nothing would keep the world
    // placement too.
    EXPECT_EQ(Placement("Book").parent(), &Placement("Shelf"));
    ExpectNear(Placement("Book").position(), bookWorld);
    EXPECT_LT(RotationAngle(Placement("Book").rotation(), bookRotation), 0.1f);

    parents[1]->Execute();
    // A null parent puts the page at the top of the scene, where its local and world placement are
    // the same.
    EXPECT_EQ(Placement("Page").parent(), nullptr);
    ExpectNear(Placement("Page").position(), pageWorld);
}

TEST_F(PlacementActionsTest, FixedHeadingIsTheSpotPointsWorldRotation) {
    ComponentOn<FixAngle>("Fixer").Execute();
    const platform::Transform& point = *ComponentOn<StandSpot>("CornerSpot").point;
    EXPECT_NEAR(point.eulerAngles().y, 200, 1e-3f);
    // The heading is set in world space: 155 local plus the parent's 45 gives 200. Writing 200 as
    // the local angle would have given 245 in the world.
    EXPECT_NEAR(point.localEulerAngles().y, 155, 1e-3f) << "under a parent turned 45 degrees";
}

TEST_F(PlacementActionsTest, KinematicBodiesStayWhereTheGameLeavesThem) {
    auto switches = ObjectNamed("Freezer").GetComponents<SetIsKinematic>();
    switches[0]->Execute();
    // Read after the switch and before any frame, so even one step of falling would break the
    // exact comparison below.
    const float frozenAt = Placement("Ball").position().y;
    rt.RunFrames(30);
    EXPECT_EQ(Placement("Ball").position().y, frozenAt);

    switches[1]->Execute();
    rt.RunFrames(30);
    // The limit of half a metre is far beyond rounding or a settling contact, so only a real fall
    // passes.
    EXPECT_LT(Placement("Ball").position().y, frozenAt - 0.5f) << "a dynamic body falls";
}

TEST_F(PlacementActionsTest, ResetReachesEachListedObjectInOrderThenChains) {
    auto resets = ObjectNamed("Resetter").GetComponents<ResetObject>();
    resets[0]->Execute();
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"clock reset", "cabinet reset", "after reset"}));

    // The log is shared and keeps growing. Without clearing it, the first reset's three entries
    // would stand before the one expected next.
    ActionRecorder::Log().clear();
    resets[1]->Execute();
    // The second reset logs no object, yet its chain still runs: chaining does not depend on
    // having reset something.
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after reset"}));
}

}  // namespace
}  // namespace hollowmere
