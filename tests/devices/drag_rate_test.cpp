// The same finger path, as fractions of the screen over the same half second, turns the view
// and a wheel by the same angle whether the frames come at 30, 60 or 120 a second.
#include <gtest/gtest.h>

#include "devices/device_room.h"
#include "devices/turning_devices.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;

namespace {

// A straight slide of `by` pixels over half a second, one point a frame at `fps`.
std::vector<Vec2> HalfSecondSlide(Vec2 from, Vec2 by, int fps) {
    std::vector<Vec2> path;
    int frames = fps / 2;
    for (int i = 1; i <= frames; ++i) path.push_back(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    return path;
}

struct Turns {
    float view;
    float wheel;
};

Turns TurnsAt(int fps) {
    DeviceRoom r("turning.json", 1.0f / static_cast<float>(fps));
    float heading = r.hero->transform().eulerAngles().y;
    Vec2 wall(760, 60);
    r.Slide(wall, HalfSecondSlide(wall, Vec2(-240, 0), fps));
    float view = r.hero->transform().eulerAngles().y - heading;
    // Straight up on the right of the wheel: counter-clockwise all the way.
    Vec2 rim = r.ScreenPointOf("Free Wheel") + Vec2(50, -40);
    r.Slide(rim, HalfSecondSlide(rim, Vec2(0, 80), fps));
    return {view, r.Get<Wheel>("Free Wheel").rotationValue};
}

TEST(DragRate, SameDragTurnsTheViewAndAWheelAlikeAtThirtySixtyAndOneTwentyFps) {
    Turns at60 = TurnsAt(60);
    ASSERT_GT(std::abs(at60.view), 5);
    ASSERT_GT(at60.wheel, 5);
    for (int fps : {30, 120}) {
        Turns t = TurnsAt(fps);
        EXPECT_NEAR(t.view, at60.view, 1e-2) << fps << " fps";
        EXPECT_NEAR(t.wheel, at60.wheel, 1e-2) << fps << " fps";
    }
}

}  // namespace
