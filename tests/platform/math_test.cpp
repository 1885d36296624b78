// The game's Euler convention: angles in degrees, applied z, x, y; read back in [0, 360).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"

using namespace platform;

namespace {

// The angle in degrees of the turn between two rotations. The dot product is the cosine of half
// that angle: for a quarter turn it is about 0.707, acos gives 45, doubled 90. The absolute value
// treats q and -q as the one rotation they both stand for, and the min keeps rounding above 1 from
// making acos return NaN.
float AngleBetween(Quat a, Quat b) {
    float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

}  // namespace

TEST(EulerConvention, ReadingBackReproducesTheRotation) {
    const Vec3 cases[] = {
        {0, 0, 0},     {0, 360, 0},   {360, 360, 360}, {10, 20, 30},  {-10, -20, -30}, {89, 45, 10},
        {90, 0, 0},    {-90, 0, 0},   {90, 30, 0},     {-90, 30, 20}, {270, 0, 0},     {0, 180, 0},
        {45, 359.9f, 0}, {30, 200, 170}, {0, 0, 90},   {1e-4f, 0, 0},
    };
    for (Vec3 angles : cases) {
        Quat q = EulerToQuat(angles);
        Vec3 read = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f) << angles.x << "," << angles.y << "," << angles.z;
            EXPECT_LT(read[i], 360.0f) << angles.x << "," << angles.y << "," << angles.z;
        }
        // Rotations are compared, not angles, because at a pitch of 90 or -90 different y and z
        // values give the same rotation. The tolerance allows for acos near 1: a dot product one
        // float step below 1 already measures about 0.04 degrees.
        EXPECT_LT(AngleBetween(EulerToQuat(read), q), 0.05f) << angles.x << "," << angles.y << "," << angles.z;
    }
}

TEST(EulerConvention, PlainAnglesReadBackUnchanged) {
    // These pitches stay clear of straight up and down, so each angle can be compared by itself.
    const Vec3 cases[] = {{10, 20, 30}, {0, 90, 0}, {45, 300, 15}, {350, 10, 0}};
    for (Vec3 angles : cases) {
        Vec3 read = QuatToEuler(EulerToQuat(angles));
        EXPECT_NEAR(read.x, angles.x, 0.01f);
        EXPECT_NEAR(read.y, angles.y, 0.01f);
        EXPECT_NEAR(read.z, angles.z, 0.01f);
    }
}

TEST(EulerConvention, ZIsAppliedFirstThenXThenY) {
    Vec3 angles{30, 40, 50};
    // Quaternion products act from right to left, so the rightmost factor, z, turns first.
    Quat expected = AngleAxis(40, kUp) * AngleAxis(30, kRight) * AngleAxis(50, kForward);
    EXPECT_LT(AngleBetween(EulerToQuat(angles), expected), 1e-3f);
}

TEST(EulerConvention, GrowingHeadingTurnsClockwiseSeenFromAbove) {
    // Seen from above with +z up the page and +x to the right, clockwise takes +z to +x.
    Vec3 forward = EulerToQuat({0, 90, 0}) * kForward;
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
    // A positive pitch looks down.
    EXPECT_LT((EulerToQuat({30, 0, 0}) * kForward).y, 0);
}

TEST(EulerConvention, WrapDegreesStaysInRange) {
    // The last case is tiny: adding 360 to it in float rounds to exactly 360, which must still
    // come out as 0.
    const std::pair<float, float> cases[] = {{0, 0}, {360, 0}, {-90, 270}, {725, 5}, {-1e-7f, 0}};
    for (auto [in, out] : cases) EXPECT_NEAR(WrapDegrees(in), out, 1e-4f) << in;
}

TEST(BlendRotation, TakesTheShorterArc) {
    Quat a = EulerToQuat({0, 350, 0});
    Quat b = EulerToQuat({0, 10, 0});
    Vec3 half = QuatToEuler(BlendRotation(a, -b, 0.5f));  // a flipped sign must not take the long way
    // A result just below zero reads as almost 360, so it is moved to just under 0. The long way
    // round would give 180, which stays and fails.
    float y = half.y > 180 ? half.y - 360 : half.y;
    EXPECT_NEAR(y, 0, 0.01f);
}
