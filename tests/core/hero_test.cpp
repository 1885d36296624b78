// The hero's touch scheme through real touches and ray casts: taps walk it, slides turn it
// within the spot's range, and whatever the gate refuses never reaches the room.
#include <gtest/gtest.h>

#include <cmath>

#include "core/hero_actions.h"
#include "core/easing.h"
#include "core/hero_room.h"
#include "platform/scene/clock.h"
#include "platform/math/math.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;
using platform::Vec3;

namespace {

class HeroTest : public HeroRoomTest {
protected:
    Vec2 SpotBOnScreen() const { return ScreenPointOf("Spot B"); }

    // A drag from the screen centre: the first slide starts it (and turns nothing), each
    // further offset is one more frame of dragging. Released at the end.
    void Drag(const std::vector<float>& offsetsX) {
        Vec2 start(kWidth / 2.0f, kHeight / 2.0f);
        input.Press(start);
        rt.Frame();
        for (float dx : offsetsX) {
            input.Move(start + Vec2(dx, 0));
            rt.Frame();
        }
        input.Release();
        rt.Frame();
    }

    void FaceHeading(float degrees) {
        hero->transform().SetEulerAngles(Vec3(0, degrees, 0));
        spotA->point->SetEulerAngles(Vec3(0, degrees, 0));
    }

    // The turn one drag frame gives for a finger movement of dx pixels.
    static float TurnFor(float dx) {
        float deltaX = dx * 800.0f / kHeight;
        return -platform::Clock::kFixedStep * deltaX * 5.0f;
    }
};

// Signed difference a - b folded into (-180, 180].
float AngleDiff(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

TEST_F(HeroTest, TapOnASpotWalksThereAndReleasesThePlayerWithinThirtyPercent) {
    Vec3 start = hero->transform().position();
    Vec3 target = spotB->point->position();
    input.Press(SpotBOnScreen());
    rt.Frame();
    input.Release();
    rt.Frame();  // the tap: the walk starts inside this frame

    EXPECT_EQ(hero->curSpot, spotB);
    EXPECT_TRUE(hero->isMoving);
    EXPECT_TRUE(spotA->object().activeSelf());
    EXPECT_TRUE(spotB->object().activeSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});
    EXPECT_EQ(host.disables, 1);

    int frames = FramesUntilStill();
    EXPECT_EQ(frames, ArrivalFrames(10));
    float left = glm::distance(hero->transform().position(), target);
    EXPECT_LE(left, 0.3f * glm::distance(start, target));
    EXPECT_GT(left, 0.1f);  // released well before the point itself
    EXPECT_FALSE(spotB->object().activeSelf());
    EXPECT_TRUE(spotA->object().activeSelf());
    EXPECT_EQ(host.enables, 1);

    // It eases on until its ten seconds are up and ends on the point, camera pulled back.
    rt.RunFrames(600);
    EXPECT_NEAR(glm::distance(hero->transform().position(), target), 0, 1e-3f);
    EXPECT_NEAR(hero->camera->transform().localPosition.z, -0.5f, 1e-3f);
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});
}

struct SlideCase {
    const char* what;
    std::vector<float> slides;  // finger offsets in pixels, one per frame, before the release
    bool taps;
};
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.what; }

class HeroSlideTest : public HeroTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(HeroSlideTest, SlideUpToATwentiethOfTheHeightIsATapAndBeyondItNeverTaps) {
    Vec2 at = SpotBOnScreen();
    input.Press(at);
    rt.Frame();
    for (float dx : GetParam().slides) {
        input.Move(at + Vec2(dx, 0));
        rt.Frame();
    }
    input.Release();
    rt.Frame();
    EXPECT_EQ(hero->curSpot == spotB, GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(Slides, HeroSlideTest,
                         ::testing::Values(SlideCase{"exactly H/20", {HeroTest::kHeight / 20.0f}, true},
                                           SlideCase{"a pixel more", {HeroTest::kHeight / 20.0f + 1}, false},
                                           SlideCase{"out and back", {HeroTest::kHeight / 20.0f + 1, 0}, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(HeroTest, TapReachesOnlyUntaggedCollidersThroughTheirParent) {
    Tap(ScreenPointOf("Wall"));  // its collider is tagged: the wall's walk never starts
    EXPECT_EQ(hero->curSpot, spotA);
    EXPECT_FALSE(hero->isMoving);

    Tap(Vec2(kWidth / 2.0f, kHeight - 2.0f));  // nothing up there
    EXPECT_EQ(hero->curSpot, spotA);

    Tap(SpotBOnScreen());
    EXPECT_EQ(hero->curSpot, spotB);
}

TEST_F(HeroTest, DragTurnsTheHeadingAboutTheSpotAndWritesItBack) {
    FaceHeading(90);
    Drag({31, 31 + 60, 31 + 60 - 24});
    float expected = 90 + TurnFor(60) + TurnFor(-24);
    EXPECT_NEAR(AngleDiff(Heading(), expected), 0, 1e-2f);
    EXPECT_NEAR(AngleDiff(spotA->point->eulerAngles().y, Heading()), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hero->transform().position(), spotA->point->position()), 0, 1e-4f);
    EXPECT_EQ(hero->curSpot, spotA);  // a drag never taps
    // Dimmed on each turning frame, lightened on release.
    EXPECT_EQ(host.rotatableCalls, (std::vector<bool>{true, true, false}));

    // Walking away and back faces the heading last turned to.
    hero->Move(spotB);
    rt.RunFrames(700);
    hero->Move(spotA);
    rt.RunFrames(700);
    EXPECT_NEAR(AngleDiff(Heading(), expected), 0, 1e-2f);
}

struct ClampCase {
    const char* what;
    float min, max, start, dx, expected, halfForbidden;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.what; }

class HeroClampTest : public HeroTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(HeroClampTest, DragIsClampedAtBothEndsOfNormalAndWrappingRanges) {
    const ClampCase& c = GetParam();
    spotA->minYAngle = c.min;
    spotA->maxYAngle = c.max;
    FaceHeading(c.start);
    Drag({31, 31 + c.dx});
    EXPECT_NEAR(AngleDiff(Heading(), c.expected), 0, 1e-2f) << c.what;
    EXPECT_NEAR(hero->halfForbiddenAngle, c.halfForbidden, 1e-3f) << c.what;
}

// One drag frame of 60 pixels turns the heading by about 6.67 degrees.
const float kStep = -platform::Clock::kFixedStep * (60 * 800.0f / HeroTest::kHeight) * 5.0f;

INSTANTIATE_TEST_SUITE_P(
    Ranges, HeroClampTest,
    ::testing::Values(ClampCase{"normal, below min", 30, 150, 35, 60, 30, 270},
                      ClampCase{"normal, above max", 30, 150, 145, -60, 150, 270},
                      ClampCase{"normal, inside", 30, 150, 90, 60, 90 + kStep, 270},
                      ClampCase{"normal from 0, pushed across 0", 0, 90, 3, 60, 0, 225},
                      ClampCase{"normal to 355, pushed past it", 10, 355, 352, -60, 355, 2.5f},
                      ClampCase{"wrapping, above max", 300, 60, 55, -60, 60, 120},
                      ClampCase{"wrapping, below min", 300, 60, 305, 60, 300, 120},
                      ClampCase{"wrapping, across 0", 300, 60, 3, 60, 3 + kStep + 360, 120},
                      ClampCase{"free", 45, 45, 3, 60, 3 + kStep + 360, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(HeroTest, ClampRotationSnapsForbiddenHeadingsBackIntoTheRange) {
    struct Case {
        float min, max, heading, expected;
    };
    const Case cases[] = {
        {30, 150, 29, 30},   {30, 150, 151, 150}, {30, 150, 100, 100}, {30, 150, 269, 150},
        {30, 150, 271, 30},  {300, 60, 61, 60},   {300, 60, 110, 60},
        {300, 60, 130, 300}, {300, 60, 299, 300}, {300, 60, 10, 10},   {300, 60, 330, 330},
        {90, 90, 200, 200},
    };
    for (const Case& c : cases) {
        spotA->minYAngle = c.min;
        spotA->maxYAngle = c.max;
        hero->transform().SetEulerAngles(Vec3(10, c.heading, 0));
        hero->ClampRotation();
        EXPECT_NEAR(AngleDiff(Heading(), c.expected), 0, 1e-3f) << c.min << ".." << c.max << " at " << c.heading;
        EXPECT_NEAR(hero->transform().eulerAngles().x, 10, 1e-3f);  // only the heading changes
    }
}

TEST_F(HeroTest, DragOnAFixedSpotTurnsNothingAndLeavesTheIndicator) {
    spotA->isRotatable = false;
    FaceHeading(90);
    Drag({31, 91, 151});
    EXPECT_NEAR(Heading(), 90, 1e-3f);
    EXPECT_EQ(host.rotatableCalls, std::vector<bool>{false});
}

TEST_F(HeroTest, TheTutorialLevelNeverTouchesTheIndicator) {
    host.levelNumber = 0;
    FaceHeading(90);
    Drag({31, 91});
    EXPECT_NEAR(AngleDiff(Heading(), 90 + TurnFor(60)), 0, 1e-2f);
    EXPECT_TRUE(host.rotatableCalls.empty());
}

TEST_F(HeroTest, TwoFingersOnTheScreenAreIgnored) {
    FaceHeading(0);
    Vec2 at = SpotBOnScreen();
    // A tap on spot B with a second finger down elsewhere.
    input.Press(at, 0);
    input.Press(at + Vec2(200, 0), 1);
    rt.Frame();
    input.Release(0);
    input.Release(1);
    rt.Frame();
    rt.Frame();
    EXPECT_EQ(hero->curSpot, spotA);

    // A drag with a second finger down.
    input.Press(at, 0);
    input.Press(at + Vec2(200, 0), 1);
    rt.Frame();
    for (float dx : {31.0f, 91.0f, 151.0f}) {
        input.Move(at + Vec2(dx, 0), 0);
        rt.Frame();
    }
    input.Release(0);
    input.Release(1);
    rt.Frame();
    EXPECT_NEAR(Heading(), 0, 1e-3f);
}

TEST_F(HeroTest, TouchOverTheUiNeverReachesTheRoom) {
    Vec2 at = SpotBOnScreen();
    // A button lies over the screen's left half and a little more.
    rt.system<platform::InputSystem>().SetOverUiTest([](Vec2 p) { return p.x < kWidth / 2.0f + 50; });

    Tap(at);
    EXPECT_EQ(hero->curSpot, spotA);

    // Pressed on the button, slid off it and released over the room: still not a tap.
    input.Press(at + Vec2(45, 0));
    rt.Frame();
    input.Move(at + Vec2(55, 0));
    rt.Frame();
    input.Release();
    rt.Frame();
    EXPECT_EQ(hero->curSpot, spotA);

    rt.system<platform::InputSystem>().SetOverUiTest(nullptr);
    Tap(at);
    EXPECT_EQ(hero->curSpot, spotB);
}

TEST_F(HeroTest, TouchPressedWhileMovingOrDroppedByAWalkNeverTaps) {
    Vec2 chest = ScreenPointOf("Chest");  // tapping it starts a scripted walk

    hero->SetIsMoving(true);
    input.Press(chest);
    rt.Frame();
    hero->SetIsMoving(false);
    input.Release();
    rt.Frame();
    EXPECT_TRUE(sounds.empty());

    input.Press(chest);
    rt.Frame();
    hero->SetIsMoving(true);  // a walk starting drops the pending touch
    hero->SetIsMoving(false);
    input.Release();
    rt.Frame();
    EXPECT_TRUE(sounds.empty());

    Tap(chest);
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});
}

TEST_F(HeroTest, PausedOrAnimatingHeroIgnoresTaps) {
    for (bool* flag : {&hero->isPaused, &hero->isAnimating}) {
        *flag = true;
        Tap(SpotBOnScreen());
        EXPECT_EQ(hero->curSpot, spotA);
        *flag = false;
    }
}

TEST_F(HeroTest, FlagsSwitchTheHudAndOnlyTheEndOfAnAnimationSoundsOff) {
    hero->SetIsMoving(true);
    hero->SetIsAnimating(true);
    hero->SetIsAnimating(false);  // still moving: the HUD stays off, nothing sounds
    EXPECT_EQ(host.disables, 3);
    EXPECT_EQ(host.enables, 0);
    EXPECT_TRUE(sounds.empty());

    hero->SetIsMoving(false);
    EXPECT_EQ(host.enables, 1);
    EXPECT_TRUE(sounds.empty());

    hero->SetIsAnimating(true);
    hero->SetIsAnimating(false);
    EXPECT_EQ(host.enables, 2);
    EXPECT_EQ(sounds, std::vector<std::string>{"Off"});
}

TEST_F(HeroTest, LookAtTheOwnPlacementArrivesInsideTheCall) {
    // The look's chain releases the player.
    ObjectAction* followUp = Action<ObjectAction>("Look At Detail");
    hero->isAnimating = true;
    hero->Look(hero->transform().position(), hero->transform().rotation(), followUp);
    EXPECT_FALSE(hero->isMoving);
    EXPECT_FALSE(hero->isAnimating);  // the follow-up's chain already ran
    EXPECT_EQ(sounds, std::vector<std::string>{"Off"});
}

TEST_F(HeroTest, LookReleasesWithinThirtyPercentOfDistanceAndAngle) {
    platform::SceneObject* detail = Find("Detail");
    Vec3 target = detail->transform.position();
    platform::Quat rotation = detail->transform.rotation();
    float startDistance = glm::distance(hero->transform().position(), target);
    float startAngle = RotationAngle(hero->transform().rotation(), rotation);
    hero->Look(target, rotation, nullptr, 2);
    int frames = FramesUntilStill();
    EXPECT_EQ(frames, ArrivalFrames(2));
    EXPECT_LE(glm::distance(hero->transform().position(), target), 0.3f * startDistance);
    EXPECT_LE(RotationAngle(hero->transform().rotation(), rotation), std::max(0.3f * startAngle, 5.0f));
    EXPECT_FALSE(spotA->object().activeSelf());
}

TEST_F(HeroTest, LookThatOnlyTurnsWaitsForTheAngle) {
    platform::Quat turned = platform::EulerToQuat(Vec3(0, 90, 0)) * hero->transform().rotation();
    hero->Look(hero->transform().position(), turned);
    EXPECT_TRUE(hero->isMoving);  // distance 0 is within reach at once, 90 degrees is not
    EXPECT_GT(FramesUntilStill(), 1);
    EXPECT_LE(RotationAngle(hero->transform().rotation(), turned), 0.3f * 90 + 1e-3f);
}
