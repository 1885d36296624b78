// The background picture stretched over an orthographic camera's view, and the screens and
// pictures it cannot be worked out for, which leave the picture as it is.
#include <gtest/gtest.h>

#include "shell/background_scaler.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

TEST(BackgroundScaler, CoversTheViewOfTheCameraOnEachAxis) {
    Vec3 scale = BackgroundScaler::FittedScale(5, 1920, 1080, Vec2(10, 10), Vec3(1));
    EXPECT_NEAR(scale.x, 10.0f * 1920 / 1080 / 10, 1e-5f);
    EXPECT_FLOAT_EQ(scale.y, 1);
    EXPECT_FLOAT_EQ(scale.z, 1);
    Vec3 portrait = BackgroundScaler::FittedScale(5, 720, 1280, Vec2(4, 8), Vec3(1));
    EXPECT_NEAR(portrait.x, 10.0f * 720 / 1280 / 4, 1e-5f);
    EXPECT_FLOAT_EQ(portrait.y, 1.25f);
}

TEST(BackgroundScaler, KeepsItsScaleWhereTheScreenOrThePictureHasNoSize) {
    const Vec3 current(2, 3, 1);
    struct Case {
        int width, height;
        Vec2 picture;
    };
    const Case cases[] = {{1920, 0, Vec2(10, 10)}, {1920, 1080, Vec2(0, 10)}, {1920, 1080, Vec2(10, 0)}, {0, 0, Vec2(0, 0)}};
    for (const Case& c : cases) EXPECT_EQ(BackgroundScaler::FittedScale(5, c.width, c.height, c.picture, current), current);
}

}  // namespace
}  // namespace hollowmere::testing
