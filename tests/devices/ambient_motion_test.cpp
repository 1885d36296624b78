// Ambient motion at known clock times, and the looping mover's wrap, through a loaded scene
// stepped by the fixed-step clock.
#include <gtest/gtest.h>

#include <cmath>

#include "core/action_fixture.h"
#include "devices/ambient_motion.h"
#include "devices/mover_loop.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace hollowmere {
namespace {

using platform::Vec3;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

class AmbientMotionTest : public testing::ActionFixture<> {
protected:
    AmbientMotionTest() : ActionFixture("../devices/ambient_motion.json") {}
    // Steps until the clock stands within half a frame of `seconds`.
    void RunUntilClock(double seconds) {
        while (platform::Time::time() + 1.0 / 120 < seconds) rt.Frame();
    }
    platform::Transform& T(const char* name) { return ObjectNamed(name).transform; }
};

// Clock times of one period: the bob's sine and the rock's cosine at each.
struct WaveCase {
    double clock;
    float height;
    float angle;
};

TEST_F(AmbientMotionTest, WaverBobsAndRocksOnTheClock) {
    const WaveCase cases[] = {
        {M_PI / 2, 2.0f, 0.0f},
        {M_PI, 0.0f, -10.0f},
        {3 * M_PI / 2, -2.0f, 0.0f},
        {2 * M_PI, 0.0f, 10.0f},  // a whole period: as at clock time 0
    };
    for (const WaveCase& c : cases) {
        RunUntilClock(c.clock);
        SCOPED_TRACE(c.clock);
        EXPECT_NEAR(T("Float").localPosition.y, c.height, 0.02f);
        EXPECT_FLOAT_EQ(T("Float").localPosition.x, 5) << "only the bobbing axis moves";
        EXPECT_FLOAT_EQ(T("Float").localPosition.z, 7);
        Vec3 euler = T("Float").localEulerAngles();
        float rock = euler.z > 180 ? euler.z - 360 : euler.z;
        EXPECT_NEAR(rock, c.angle, 0.15f);
        EXPECT_NEAR(euler.y, 30, 1e-3f) << "the other angles stay as placed";
    }
}

TEST_F(AmbientMotionTest, VerticalMoverBobsAboutItsStartingHeight) {
    RunUntilClock(M_PI / 2);
    EXPECT_NEAR(T("Buoy").localPosition.y, 2.0f, 0.01f);
    RunUntilClock(3 * M_PI / 2);
    EXPECT_NEAR(T("Buoy").localPosition.y, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(T("Buoy").localPosition.x, 3);
    EXPECT_FLOAT_EQ(T("Buoy").localPosition.z, -2);
}

TEST_F(AmbientMotionTest, CircularMotionStartsAtTheTopAndTurnsEitherWay) {
    // One frame has run: the angle has grown by speed / 60.
    const float a = 3.0f / 60.0f;
    EXPECT_NEAR(T("Moth").localPosition.x, 1 + std::sin(a), 1e-4f);
    EXPECT_NEAR(T("Moth").localPosition.y, 2 + std::cos(a), 1e-4f);
    EXPECT_NEAR(T("Moth Widdershins").localPosition.x, 1 - std::sin(a), 1e-4f);
    rt.RunFrames(29);  // half a second: a quarter of the way at 3 rad/s is 0.52 s
    EXPECT_GT(T("Moth").localPosition.x, 1.9f);
    EXPECT_LT(T("Moth Widdershins").localPosition.x, 0.1f);
    EXPECT_FLOAT_EQ(T("Moth").localPosition.z, 3);
}

TEST_F(AmbientMotionTest, CameraRotatorTurnsAboutItsOwnUpAxis) {
    rt.RunFrames(59);  // a second in all
    EXPECT_NEAR(T("Fan").localEulerAngles().y, 40, 1e-3f);
}

TEST_F(AmbientMotionTest, MoverLoopWrapsIntoItsLineWhateverTheSpacing) {
    ComponentOn<ActivateMoverLoop>("Conveyor").Execute();
    EXPECT_EQ(ComponentOn<ActionRecorder>("Conveyor").runs, 1);
    rt.RunFrames(120);  // two seconds after activation
    // 0 + 2 + 3 = 5, past the end: one range back.
    EXPECT_NEAR(T("Crate 3").localPosition.x, 1, 1e-3f);
    EXPECT_EQ(T("Crate 3").localPosition.y, 0) << "the other coordinates are set to 0";
    // 2 + 9 = 11 lies more than one range past the end; it still lands on the line.
    EXPECT_NEAR(T("Crate 9").localPosition.z, 3, 1e-3f) << "a Y mover runs along z";
}

TEST_F(AmbientMotionTest, MoverLoopBeforeItsActivationTimeStaysOnItsLine) {
    const MoverLoop& early = ComponentOn<MoverLoop>("Early Crate");
    const struct {
        double clock;
        float expected;
    } cases[] = {{99.5, 2.5f}, {96.0, -1.0f}, {100.0, -1.0f}, {101.0, 0.0f}, {103.9, 2.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        float p = early.PositionAt(c.clock);
        EXPECT_NEAR(p, c.expected, 1e-4f);
        EXPECT_GE(p, -1.0f);
        EXPECT_LT(p, 3.0f);
    }
    EXPECT_GE(T("Early Crate").localPosition.z, -1.0f) << "the running mover too, long before 100 s";
    EXPECT_LT(T("Early Crate").localPosition.z, 3.0f);
}

}  // namespace
}  // namespace hollowmere
