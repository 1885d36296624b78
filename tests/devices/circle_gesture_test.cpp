// The circle gesture's sign in every quarter and on the lines between them.
#include "devices/circle_gesture.h"

#include <gtest/gtest.h>

#include "platform/app/screen.h"

using hollowmere::CircleGesture;
using platform::Vec2;

namespace {

struct GestureCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    float expected;  // on a 600-pixel-high screen, 2 units a pixel
};

class CircleGestureTest : public ::testing::TestWithParam<GestureCase> {
protected:
    void SetUp() override { platform::Screen::SetSize(800, 600); }
};

const Vec2 kCentre(400, 300);

// Counter-clockwise around the centre is positive, clockwise negative, in each quarter and
// for either deciding direction.
const GestureCase kCases[] = {
    {"UpperRightRightIsClockwise", {500, 400}, {510, 402}, -20},
    {"UpperRightLeftIsCounter", {500, 400}, {490, 402}, 20},
    {"UpperRightDownIsClockwise", {500, 400}, {502, 390}, -20},
    {"UpperRightUpIsCounter", {500, 400}, {502, 410}, 20},
    {"UpperLeftRightIsClockwise", {300, 400}, {310, 402}, -20},
    {"UpperLeftLeftIsCounter", {300, 400}, {290, 402}, 20},
    {"UpperLeftUpIsClockwise", {300, 400}, {302, 410}, -20},
    {"UpperLeftDownIsCounter", {300, 400}, {302, 390}, 20},
    {"LowerLeftLeftIsClockwise", {300, 200}, {290, 202}, -20},
    {"LowerLeftRightIsCounter", {300, 200}, {310, 202}, 20},
    {"LowerLeftUpIsClockwise", {300, 200}, {302, 210}, -20},
    {"LowerLeftDownIsCounter", {300, 200}, {302, 190}, 20},
    {"LowerRightLeftIsClockwise", {500, 200}, {490, 202}, -20},
    {"LowerRightRightIsCounter", {500, 200}, {510, 202}, 20},
    {"LowerRightDownIsClockwise", {500, 200}, {502, 190}, -20},
    {"LowerRightUpIsCounter", {500, 200}, {502, 210}, 20},
    // Equal movements: the vertical one decides.
    {"EqualMovesVerticalDecides", {500, 400}, {510, 390}, -20},
    {"UnmovedIsZero", {500, 400}, {500, 400}, 0},
    // On the lines through the centre the sign is the one of both neighbouring quarters.
    {"TopLineRightIsClockwise", {390, 450}, {400, 452}, -20},
    {"TopLineLeftIsCounter", {410, 450}, {400, 452}, 20},
    {"LeftLineUpIsClockwise", {250, 290}, {252, 300}, -20},
    {"LeftLineDownIsCounter", {250, 310}, {252, 300}, 20},
    {"RightLineDownIsClockwise", {550, 310}, {552, 300}, -20},
    {"RightLineUpIsCounter", {550, 290}, {552, 300}, 20},
    {"BottomLineLeftIsClockwise", {410, 150}, {400, 152}, -20},
    {"BottomLineRightIsCounter", {390, 150}, {400, 152}, 20},
};

TEST_P(CircleGestureTest, SignFollowsTheTurnAroundTheCentre) {
    const GestureCase& c = GetParam();
    EXPECT_FLOAT_EQ(CircleGesture::CalculateRotationMagnitude(c.to, c.from, kCentre), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Quarters, CircleGestureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST(CircleGesture, SizeScalesWithTheScreenHeight) {
    platform::Screen::SetSize(1600, 1200);
    EXPECT_FLOAT_EQ(CircleGesture::CalculateRotationMagnitude({1010, 902}, {1000, 900}, {800, 600}), -10);
}

}  // namespace
