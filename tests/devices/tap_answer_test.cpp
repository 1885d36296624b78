// A tap on a device that is worked by dragging still answers: a click and a short rattle, after
// which the device stands exactly where it stood. Fed as touches through the input layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devices/device_room.h"
#include "devices/turning_devices.h"
#include "platform/scene/transform.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Quat;
using platform::Vec2;

namespace {

// Counts the device click by name, so other sounds the room records do not disturb the result.
int Clicks(const DeviceRoom& r) {
    return static_cast<int>(std::count(r.sounds.begin(), r.sounds.end(), std::string("MetalClick")));
}

// inverse(a) * b is the rotation that leads from a to b; glm gives its angle in radians, hence the
// conversion.
float DegreesBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

struct TapCase {
    const char* file;
    const char* device;
};

class DraggedDeviceTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(DraggedDeviceTap, ClicksRattlesAndComesBackToRest) {
    DeviceRoom r(GetParam().file);
    const std::string device = GetParam().device;
    // A copy taken before the tap, so it keeps the rest pose while the device's own rotation
    // changes.
    const Quat rest = r.Find(device)->transform.localRotation;
    r.Tap(r.ScreenPointOf(device));
    EXPECT_EQ(Clicks(r), 1);
    float widest = 0;
    // The widest swing over six frames is kept, because a single frame might catch the rattle as
    // it passes through the rest pose.
    for (int i = 0; i < 6; ++i) {
        r.Frame();
        widest = std::max(widest, DegreesBetween(rest, r.Find(device)->transform.localRotation));
    }
    EXPECT_GT(widest, 1.0f) << "the rattle shows";
    EXPECT_LT(widest, 5.0f) << "and stays small";
    r.Frame(30);
    // Compared exactly, without a tolerance: the device has to get its old pose back, or small
    // errors would add up over many taps.
    EXPECT_EQ(r.Find(device)->transform.localRotation, rest);
    EXPECT_EQ(Clicks(r), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, DraggedDeviceTap,
                         ::testing::Values(TapCase{"turning.json", "Free Wheel"}, TapCase{"turning.json", "Crank"},
                                           TapCase{"turning.json", "Handle"}, TapCase{"turning.json", "Lever"},
                                           TapCase{"dials.json", "Snap"}, TapCase{"dials.json", "Combo"},
                                           TapCase{"dragged.json", "Slide Track/Slide"}, TapCase{"dragged.json", "Pillar"}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             std::string name = info.param.device;
                             // The test name may hold only letters, digits and underscores, so the
                             // path is cut to its last part: "Slide Track/Slide" becomes "Slide".
                             // Without a slash rfind returns npos, and npos + 1 wraps to 0, which
                             // keeps the whole name. The shortened names must stay unique within
                             // the suite.
                             name = name.substr(name.rfind('/') + 1);
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

TEST(TapAnswer, DragTurnsTheWheelWithoutAClick) {
    DeviceRoom r("turning.json");
    r.TurnAround("Free Wheel", 120, 24);
    // Proves that the drag really took hold; otherwise the missing click could just mean that the
    // touch missed the wheel.
    EXPECT_GT(r.Get<Wheel>("Free Wheel").rotationValue, 20);
    EXPECT_EQ(Clicks(r), 0);
}

TEST(TapAnswer, TapBesideTheDeviceOrFromAnotherSpotIsNotItsToAnswer) {
    DeviceRoom r("turning.json");
    r.Tap(r.ScreenPointOf("Free Wheel") + Vec2(0, 200));
    EXPECT_EQ(Clicks(r), 0);
    // The second tap lands on the wheel itself, so only the hero's spot can be the reason for the
    // silence.
    r.hero->curSpot = &r.Get<StandSpot>("Spot B");
    r.Tap(r.ScreenPointOf("Free Wheel"));
    EXPECT_EQ(Clicks(r), 0);
}

TEST(TapAnswer, TouchDuringTheRattleTurnsTheWheelFromWhereItRested) {
    DeviceRoom r("turning.json");
    r.Tap(r.ScreenPointOf("Free Wheel"));
    r.Frame(2);  // mid-rattle
    // The drag begins while the wheel is off its rest pose. If it took that pose as its origin,
    // the rattle's offset would stay in the wheel for good.
    r.TurnAround("Free Wheel", 120, 24);
    const Wheel& wheel = r.Get<Wheel>("Free Wheel");
    // Flipped wheel: its pose is the mirrored turn, with nothing of the rattle left in it.
    float z = r.Find("Free Wheel")->transform.localEulerAngles().z;
    // Folds the reading from 0 to 360 into -180 to 180 so that it can be compared with a signed
    // value: 330 becomes -30.
    z = z > 180 ? z - 360 : z;
    EXPECT_NEAR(z, -wheel.rotationValue, 1e-2);
    // The one click belongs to the first tap; the drag adds none.
    EXPECT_EQ(Clicks(r), 1);
}

TEST(TapAnswer, ButtonsAnswerTheirOwnTapsWithOneClick) {
    DeviceRoom r("buttons.json");
    // A button makes its own click, so the answer given by dragged devices must not add a second
    // one.
    r.Tap(r.ScreenPointOf("Push"));
    EXPECT_EQ(Clicks(r), 1);
}

TEST(TapAnswer, RattleCutShortBySwitchingTheDeviceOffLeavesItAtRest) {
    DeviceRoom r("turning.json");
    const Quat rest = r.Find("Lever")->transform.localRotation;
    r.Tap(r.ScreenPointOf("Lever"));
    r.Frame(2);
    // No frame runs after this, so switching off must itself restore the pose; an inactive lever
    // would get no later frame to finish its rattle.
    r.Find("Lever")->SetActive(false);
    EXPECT_EQ(r.Find("Lever")->transform.localRotation, rest);
}

}  // namespace
