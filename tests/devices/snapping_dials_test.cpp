// Snapping dials, the rotate button and the motor rotators with their actions and checkers,
// worked through touches in a room of devices.
#include "devices/snapping_dials.h"

#include <gtest/gtest.h>

#include "core/easing.h"
#include "devices/device_room.h"
#include "devices/rotators.h"
#include "devices/rounding.h"
#include "platform/scene/transform.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;
using platform::Vec3;

namespace {

// Poses are compared by the angle between two rotations rather than by Euler angles, because one
// rotation has many Euler triples: 0 and 360 about z are the same pose.
float AngleBetween(platform::Quat a, platform::Quat b) { return hollowmere::RotationAngle(a, b); }

// This rule decides where a dial goes when it is let go exactly between two stops: with 90 degree
// stops, 45 is 0.5 and goes down to stop 0, while 135 is 1.5 and goes up to stop 2.
TEST(Rounding, ExactHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5f), 0);
    EXPECT_EQ(RoundHalfEven(1.5f), 2);
    EXPECT_EQ(RoundHalfEven(2.5f), 2);
    EXPECT_EQ(RoundHalfEven(-2.5f), -2);
    EXPECT_EQ(RoundHalfEven(-0.4f), 0);
    EXPECT_EQ(RoundHalfEven(3.6f), 4);
}

class DialTest : public ::testing::Test {
protected:
    DeviceRoom r{"dials.json"};

    // Poses the dial as the level would and lets the dial take it, then presses and releases it.
    template <class Dial> Dial& ReleaseAt(const std::string& path, Vec3 pose) {
        Dial& dial = r.Get<Dial>(path);
        r.Find(path)->transform.SetLocalEulerAngles(pose);
        // OnStart has to run after the pose is written and before the tap, since the release snaps
        // from the angle the dial has taken over.
        dial.OnStart();
        r.Tap(r.ScreenPointOf(path));
        return dial;
    }
    // at() throws when the object has no "value" entry, where operator[] would insert a zero that
    // could pass for a real stop.
    int Value(const std::string& path) { return r.Get<RoomObject>(path).intValues.at("value"); }
};

struct SnapCase {
    float releasedAt;
    // Not folded into one turn: a dial released at 359 rests at 360, although its value wraps to
    // 0.
    float snapsTo;
    int value;
};

class WheelSnapTable : public DialTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(WheelSnapTable, FourSidedDialSnapsToTheNearestStop) {
    const SnapCase& c = GetParam();
    ReleaseAt<WheelSnap>("Snap", Vec3(0, 0, c.releasedAt));
    EXPECT_FLOAT_EQ(r.Get<WheelSnap>("Snap").angle(), c.snapsTo);
    EXPECT_EQ(Value("Snap"), c.value);
    EXPECT_LT(AngleBetween(r.Find("Snap")->transform.localRotation, platform::EulerToQuat(Vec3(0, 0, c.snapsTo))),
              1e-2f);
    EXPECT_EQ(r.Runs("snap"), 1);  // every release runs the chain
}

// The stop is RoundHalfEven(angle / 90) and the value is that stop modulo 4. So 44 gives 0.49 and
// stop 0, 46 gives 0.51 and stop 1, and 359 gives 3.99 and stop 4, which is angle 360 with value
// 0.
INSTANTIATE_TEST_SUITE_P(Angles, WheelSnapTable,
                         ::testing::Values(SnapCase{44, 0, 0}, SnapCase{46, 90, 1}, SnapCase{45, 0, 0},
                                           SnapCase{135, 180, 2}, SnapCase{359, 360, 0}));

TEST_F(DialTest, WheelSnapKeepsItsOwnAngleWhenTurnedPastNinetyOnItsAxis) {
    WheelSnap& drum = r.Get<WheelSnap>("Drum");
    r.TurnAround("Drum", 720, 144, false);
    // Read while the touch is still down, because the release replaces this free angle with the
    // snapped one.
    float turned = drum.angle();
    ASSERT_GT(turned, 120);  // well past the fold of a read-back
    r.Release();
    // The expected stop is worked out from the angle before the release, so the test does not
    // depend on how far the drag carried the drum. At 130 degrees, 130 / 45 is 2.89, so k is 3 and
    // the drum rests at 135.
    int k = RoundHalfEven(turned / 45);
    EXPECT_FLOAT_EQ(drum.angle(), 45.0f * static_cast<float>(k));
    // In C++ the remainder takes the sign of k, so 8 is added and the remainder taken again to
    // stay within 0 to 7: k = -3 gives -3, then 5.
    EXPECT_EQ(Value("Drum"), ((k % 8) + 8) % 8);
    EXPECT_LT(AngleBetween(r.Find("Drum")->transform.localRotation, platform::EulerToQuat(Vec3(45.0f * k, 0, 0))),
              1e-2f);
}

struct ComboCase {
    float releasedAt;
    int value;
    // The opposite of the dial's own turn, which keeps the touch area in place: 36 degrees gives
    // -36, folded to 324.
    float colliderTurn;  // the touch area's counter-turn, folded into [0, 360)
};

class CombinationLockTable : public DialTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(CombinationLockTable, ReversedTenSidedDialNumbersTheOtherWayAndKeepsItsTouchArea) {
    const ComboCase& c = GetParam();
    ReleaseAt<CombinationLock>("Combo", Vec3(0, 0, c.releasedAt));
    EXPECT_EQ(Value("Combo"), c.value);
    float counter = r.Find("Combo/Rim")->transform.localEulerAngles().z;
    // fmod keeps the sign of its argument, so a full turn is added first: a reading of -36 becomes
    // 324, and 324 itself becomes 684 and folds back to 324.
    EXPECT_NEAR(std::fmod(counter + 360.0f, 360.0f), c.colliderTurn, 1e-2);
    EXPECT_EQ(r.Runs("combo"), 1);
}

// Ten sides make stops of 36 degrees and the numbers run against the turn: stop 1 reads -1 modulo
// 10, which is 9, and stop -1 reads 1.
INSTANTIATE_TEST_SUITE_P(Angles, CombinationLockTable,
                         ::testing::Values(ComboCase{36, 9, 324}, ComboCase{0, 0, 0}, ComboCase{-36, 1, 36}));

TEST_F(DialTest, CombinationLockFollowsAHorizontalDragAndStartsAtValueZero) {
    EXPECT_EQ(Value("Combo"), 0);
    Vec2 at = r.ScreenPointOf("Combo");
    // 2 units a pixel at gain 15 over 1/60 s: 36 pixels are 18 degrees.
    r.Slide(at, {at + Vec2(36, 0), at + Vec2(72, 0), at + Vec2(80, 0)}, false);
    // The drag ends 80 pixels from its start, at half a degree a pixel, and nothing snaps while
    // the finger is down.
    EXPECT_NEAR(r.Get<CombinationLock>("Combo").rotation.z, 40, 1e-3);
    r.Release();
    // 40 / 36 is 1.11, so the release goes back to stop 1 at 36 degrees, which the reversed
    // numbering reads as 9.
    EXPECT_NEAR(r.Get<CombinationLock>("Combo").rotation.z, 36, 1e-3);
    EXPECT_EQ(Value("Combo"), 9);
}

TEST_F(DialTest, CombinationLockKeepsItsTiltWhenItSnaps) {
    // With stops of 60 degrees, 50 / 60 is 0.83 and rounds to stop 1. Only z may move to the stop;
    // the 20 degrees about x must survive.
    CombinationLock& lock = ReleaseAt<CombinationLock>("Tilted Combo", Vec3(20, 0, 50));
    EXPECT_NEAR(lock.rotation.x, 20, 1e-3);
    EXPECT_NEAR(lock.rotation.z, 60, 1e-3);
    EXPECT_LT(AngleBetween(r.Find("Tilted Combo")->transform.localRotation, platform::EulerToQuat(Vec3(20, 0, 60))),
              1e-2f);
    EXPECT_EQ(Value("Tilted Combo"), 1);
}

TEST_F(DialTest, RestoredValuesPoseTheDials) {
    CombinationLock& tilted = r.Get<CombinationLock>("Tilted Combo");
    tilted.AfterLoad();  // the level gave "value" 2: six stops of 60 degrees
    EXPECT_NEAR(tilted.rotation.z, 120, 1e-3);
    // The value is written first because AfterLoad derives the angle from it: 3 stops of 90
    // degrees are 270.
    r.Get<WheelSnap>("Snap").intValues["value"] = 3;
    r.Get<WheelSnap>("Snap").AfterLoad();
    EXPECT_FLOAT_EQ(r.Get<WheelSnap>("Snap").angle(), 270);
    r.Get<ObjectRotateButton>("Rotate Button").AfterLoad();
    EXPECT_LT(AngleBetween(r.Find("Rotate Button")->transform.localRotation, platform::EulerToQuat(Vec3(270, 30, 0))),
              1e-2f);
}

TEST_F(DialTest, RotateButtonWrapsAndKeepsItsOtherAngles) {
    Vec2 at = r.ScreenPointOf("Rotate Button");
    r.Press(at);
    EXPECT_EQ(r.sounds, std::vector<std::string>{"MetalClick"});
    // The press alone clicks and pushes the button in by 0.05; the value, the turn and the chain
    // wait for the release.
    EXPECT_FLOAT_EQ(r.Find("Rotate Button")->transform.localPosition.z, 4.05f);
    r.Release();
    // The button starts at 3, the last of its four positions, so one step wraps to 0 and the turn
    // about x goes from 270 to 0 while the 30 about y stays.
    EXPECT_EQ(Value("Rotate Button"), 0);
    EXPECT_FLOAT_EQ(r.Find("Rotate Button")->transform.localPosition.z, 4);
    EXPECT_LT(AngleBetween(r.Find("Rotate Button")->transform.localRotation, platform::EulerToQuat(Vec3(0, 30, 0))),
              1e-2f);
    EXPECT_EQ(r.Runs("turned"), 1);
    r.Tap(at);
    EXPECT_EQ(Value("Rotate Button"), 1);
    EXPECT_LT(AngleBetween(r.Find("Rotate Button")->transform.localRotation, platform::EulerToQuat(Vec3(90, 30, 0))),
              1e-2f);
}

TEST_F(DialTest, RotateButtonPressCutShortByAWalkNeverAdvances) {
    Vec2 at = r.ScreenPointOf("Rotate Button");
    r.Press(at);
    // The hero starts walking between press and release, so the release must bring the button back
    // out without counting as a push.
    r.hero->isMoving = true;
    r.Release();
    EXPECT_EQ(Value("Rotate Button"), 3);
    EXPECT_FLOAT_EQ(r.Find("Rotate Button")->transform.localPosition.z, 4);
    r.hero->isMoving = false;
    // A later tap elsewhere, with the hero standing again, shows that the interrupted press was
    // dropped and not merely postponed.
    r.Tap(Vec2(50, 50));
    EXPECT_EQ(Value("Rotate Button"), 3);
    EXPECT_EQ(r.Runs("turned"), 0);
}

}  // namespace
