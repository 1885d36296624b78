// Wheels, cranks, door handles and levers worked through real touches and ray casts, and the
// touch scheme they share: the gate, the touch-down frame, the missed release, the held view.
#include "devices/turning_devices.h"

#include <gtest/gtest.h>

#include "core/hero.h"
#include "devices/device_room.h"
#include "platform/scene/transform.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;
using platform::Vec3;

namespace {

class TurningTest : public ::testing::Test {
protected:
    DeviceRoom r{"turning.json"};

    float Value(const std::string& path) { return r.Get<CircularTurner>(path).rotationValue; }
    float AngleZ(const std::string& path) {
        float z = r.Find(path)->transform.localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(TurningTest, WheelStopsAtZeroWhenTurnedBackwards) {
    r.TurnAround("Wheel", -80, 16);
    EXPECT_EQ(Value("Wheel"), 0);
    EXPECT_NEAR(AngleZ("Wheel"), 0, 1e-3);
    EXPECT_EQ(r.Runs("wheel"), 0);
}

TEST_F(TurningTest, WheelFiresOnceAtItsTargetAndLetsGo) {
    r.TurnAround("Wheel", 360, 72, false);
    EXPECT_EQ(Value("Wheel"), 90);
    EXPECT_NEAR(AngleZ("Wheel"), 90, 1e-3);
    EXPECT_EQ(r.Runs("wheel"), 1);
    EXPECT_FALSE(r.Get<Wheel>("Wheel").isTouched);  // the drag ended at the stop
    r.Release();
    EXPECT_EQ(r.Runs("wheel"), 1);
}

TEST_F(TurningTest, WheelAtItsTargetCanBeTurnedBackByTheNextDrag) {
    r.TurnAround("Wheel", 360, 72);
    ASSERT_EQ(r.Runs("wheel"), 1);
    // The touch-down frame runs no drag step, so the resting wheel does not fire again at once.
    r.TurnAround("Wheel", -40, 8, false, 45, 90);
    EXPECT_EQ(r.Runs("wheel"), 1);
    EXPECT_LT(Value("Wheel"), 90);
    EXPECT_GT(Value("Wheel"), 0);
    r.Release();
}

TEST_F(TurningTest, NegativeTargetStopsAtZeroTheOtherWay) {
    r.TurnAround("Back Wheel", 60, 12);
    EXPECT_EQ(Value("Back Wheel"), 0);
    r.TurnAround("Back Wheel", -360, 72);
    EXPECT_EQ(Value("Back Wheel"), -90);
    EXPECT_EQ(r.Runs("back"), 1);
}

TEST_F(TurningTest, WheelWithTargetZeroTurnsFreelyBothWaysAndNeverFires) {
    r.TurnAround("Free Wheel", 120, 24);
    float forward = Value("Free Wheel");
    EXPECT_GT(forward, 20);
    // Flipped: the pose is mirrored.
    EXPECT_NEAR(AngleZ("Free Wheel"), -forward, 1e-2);
    r.TurnAround("Free Wheel", -720, 144);
    EXPECT_LT(Value("Free Wheel"), -20);
    EXPECT_EQ(r.Runs("free"), 0);
}

TEST_F(TurningTest, StillFingerLeavesAWheelAtRest) {
    Vec2 on = r.ScreenPointOf("Free Wheel") + Vec2(60, 0);
    r.Slide(on, {on, on, on});
    EXPECT_EQ(Value("Free Wheel"), 0);
}

TEST_F(TurningTest, TouchOffTheDeviceOrFromAnotherSpotTurnsNothing) {
    // Beside the wheel: the ray hits nothing of it.
    std::vector<Vec2> arc = DeviceRoom::Arc(r.ScreenPointOf("Free Wheel"), 200, 0, 90, 10);
    r.Slide(arc.front(), arc);
    EXPECT_EQ(Value("Free Wheel"), 0);
    // From another spot the device ignores the pointer.
    r.hero->curSpot = &r.Get<StandSpot>("Spot B");
    r.TurnAround("Free Wheel", 90, 10);
    EXPECT_EQ(Value("Free Wheel"), 0);
}

TEST_F(TurningTest, DoorHandleFiresEveryHeldFrameAtItsTargetAndSpringsBack) {
    r.TurnAround("Handle", 180, 36, false);
    EXPECT_EQ(Value("Handle"), 30);
    int held = r.Runs("handle");
    EXPECT_GE(held, 1);
    r.Frame(5);  // held still at the target
    EXPECT_EQ(r.Runs("handle"), held + 5);
    r.Release();
    EXPECT_EQ(Value("Handle"), 0);
    EXPECT_NEAR(AngleZ("Handle"), 0, 1e-3);
    EXPECT_FALSE(r.Get<DoorHandle>("Handle").isTouched);
}

TEST_F(TurningTest, ReleaseWhileTheHeroIsBlockedStillLetsGo) {
    r.TurnAround("Handle", 30, 6, false);
    ASSERT_GT(Value("Handle"), 0);
    r.hero->isPaused = true;  // a panel opened
    r.Release();
    EXPECT_FALSE(r.Get<DoorHandle>("Handle").isTouched);
    EXPECT_EQ(Value("Handle"), 0);  // sprang back as promised
    r.hero->isPaused = false;
    // A later touch elsewhere does not jump the handle from a stale origin.
    Vec2 away(100, 100);
    r.Slide(away, {away + Vec2(0, 80), away + Vec2(0, 160)});
    EXPECT_EQ(Value("Handle"), 0);
    EXPECT_EQ(r.hero->touchHolder, nullptr);
}

TEST_F(TurningTest, DeviceHoldingTheTouchKeepsTheViewStill) {
    float heading = r.hero->transform().eulerAngles().y;
    r.TurnAround("Free Wheel", 180, 36, false);
    EXPECT_NE(Value("Free Wheel"), 0);
    EXPECT_EQ(r.hero->touchHolder, &r.Get<Wheel>("Free Wheel"));
    EXPECT_FLOAT_EQ(r.hero->transform().eulerAngles().y, heading);
    r.Release();
    EXPECT_EQ(r.hero->touchHolder, nullptr);
    // The same slide off any device turns the view.
    Vec2 wall(700, 80);
    r.Slide(wall, {wall + Vec2(-100, 0), wall + Vec2(-200, 0), wall + Vec2(-300, 0)});
    EXPECT_NE(r.hero->transform().eulerAngles().y, heading);
}

TEST_F(TurningTest, CrankDrivesItsObjectBeforeItsChainAsks) {
    r.TurnAround("Crank", 60, 12);
    Vec3 half = r.Find("Gate")->transform.localPosition;
    EXPECT_GT(half.y, 0);
    EXPECT_LT(half.y, 2);
    EXPECT_EQ(half.x, 0);
    r.TurnAround("Crank", 360, 72);
    EXPECT_EQ(Value("Crank"), 90);
    EXPECT_FLOAT_EQ(r.Find("Gate")->transform.localPosition.y, 2);
    EXPECT_NEAR(r.Find("Gate")->transform.localEulerAngles().y, 45, 1e-3);
    // The chain's checker reads the gate at its full height.
    EXPECT_EQ(r.Runs("crank"), 1);
}

class LeverTest : public TurningTest {
protected:
    Lever& lever() { return r.Get<Lever>("Lever"); }
    // Vertical slides from the lever, in pixels a frame.
    void Push(float pixelsPerFrame, int frames, bool release = true) {
        Vec2 at = r.ScreenPointOf("Lever");
        std::vector<Vec2> path;
        for (int i = 1; i <= frames; ++i) path.push_back(at + Vec2(0, pixelsPerFrame * static_cast<float>(i)));
        r.Slide(at, path, release);
    }
};

TEST_F(LeverTest, PushingPastTheZeroEndRunsTheMinChainEachFrame) {
    Push(-10, 4);
    EXPECT_EQ(lever().rotationValue, 0);
    EXPECT_EQ(r.Runs("bottom"), 4);
    EXPECT_EQ(r.Runs("top"), 0);
}

TEST_F(LeverTest, FiresPastItsEndButNotRestingOnIt) {
    // 2 units a pixel, gain 15 over a nominal 1/60 s: 12 pixels turn it by about 6 degrees.
    Push(12, 9, false);
    EXPECT_NEAR(lever().rotationValue, 54, 1e-3);
    EXPECT_EQ(r.Runs("top"), 0);
    lever().rotationValue = 60;  // standing exactly on the end
    r.Frame(3);
    EXPECT_EQ(r.Runs("top"), 0);
    r.MoveTo(r.ScreenPointOf("Lever") + Vec2(0, 120));
    EXPECT_EQ(lever().rotationValue, 60);
    EXPECT_NEAR(r.Find("Lever")->transform.localEulerAngles().x, 60, 1e-3);
    EXPECT_EQ(r.Runs("top"), 1);
    r.Frame(3);  // resting on the end
    EXPECT_EQ(r.Runs("top"), 1);
    r.Release();
}

TEST_F(LeverTest, AfterLoadTakesOverTheRestoredAngleAlsoPastNinety) {
    r.Find("Lever")->transform.SetLocalEulerAngles(Vec3(100, 0, 0));
    lever().AfterLoad();
    EXPECT_NEAR(lever().rotationValue, 100, 1e-3);
    r.Find("Lever")->transform.SetLocalEulerAngles(Vec3(-30, 0, 0));
    lever().AfterLoad();
    EXPECT_NEAR(lever().rotationValue, -30, 1e-3);
}

}  // namespace
