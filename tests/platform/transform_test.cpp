// Hierarchy placement: world values from the parent chain, re-parenting that keeps them.
#include <gtest/gtest.h>

#include "platform/scene/runtime.h"

using namespace platform;

namespace {

// Checks axis by axis, so a failed assertion names the component that is off. The tolerance is
// absolute and leaves room for the rounding that rotations bring.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    Runtime rt;
    SceneObject* parent = rt.CreateObject("Parent");
    SceneObject* child = rt.CreateObject("Child");
};

}  // namespace

TEST_F(TransformTest, ReparentingKeepsWorldPlacement) {
    parent->transform.localPosition = {1, 2, 3};
    parent->transform.SetLocalEulerAngles({0, 90, 0});
    parent->transform.localScale = {2, 2, 2};
    child->transform.SetPosition({5, 0, -1});
    child->transform.SetEulerAngles({10, 20, 0});
    Quat before = child->transform.rotation();

    child->transform.SetParent(&parent->transform);

    ExpectNear(child->transform.position(), {5, 0, -1});
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped;
    // 1 means equal rotations.
    EXPECT_GT(std::abs(glm::dot(child->transform.rotation(), before)), 0.9999f);
    // Under a parent scaled by 2, a world scale of 1 means the child's local scale has become 0.5.
    ExpectNear(child->transform.lossyScale(), {1, 1, 1});

    child->transform.SetParent(nullptr);
    ExpectNear(child->transform.position(), {5, 0, -1});
    ExpectNear(child->transform.localPosition, {5, 0, -1});
}

TEST_F(TransformTest, ReparentingWithoutKeepingTakesTheLocalValues) {
    parent->transform.localPosition = {1, 0, 0};
    child->transform.localPosition = {0, 1, 0};
    // With false the local (0, 1, 0) is kept as it is and the parent's (1, 0, 0) is added to it.
    child->transform.SetParent(&parent->transform, false);
    ExpectNear(child->transform.position(), {1, 1, 0});
}

TEST_F(TransformTest, ChildFollowsParentMoveAtOnce) {
    child->transform.SetParent(&parent->transform, false);
    child->transform.localPosition = {0, 0, 1};
    parent->transform.SetLocalEulerAngles({0, 90, 0});
    // No frame runs between the parent's turn and this read. A quarter turn about y takes local +z
    // to world +x.
    ExpectNear(child->transform.position(), {1, 0, 0});
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    child->transform.localPosition = {0, 0, 2};
    child->transform.RotateAround({0, 0, 0}, kUp, 90);
    ExpectNear(child->transform.position(), {2, 0, 0});
    EXPECT_NEAR(child->transform.eulerAngles().y, 90, 1e-3f);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child->transform.localPosition = {1, 1, 1};
    child->transform.LookAt({1, 1, 5});
    ExpectNear(child->transform.forward(), {0, 0, 1});
    child->transform.LookAt({4, 1, 1});
    ExpectNear(child->transform.forward(), {1, 0, 0});
    ExpectNear(child->transform.up(), {0, 1, 0});
}

TEST_F(TransformTest, RotateSelfTurnsAboutOwnAxes) {
    child->transform.SetLocalEulerAngles({0, 90, 0});
    child->transform.Rotate({0, 0, 90});  // roll about its own forward (world +x)
    // Forward stays at +x because the roll is about the child's own z; a roll about world z would
    // swing it to +y.
    ExpectNear(child->transform.forward(), {1, 0, 0});
    ExpectNear(child->transform.up(), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingUnderOwnChildIsRefused) {
    child->transform.SetParent(&parent->transform);
    // The child already hangs under the parent, so this would close a loop; the call leaves the
    // parent a root.
    parent->transform.SetParent(&child->transform);
    EXPECT_EQ(parent->transform.parent(), nullptr);
}
