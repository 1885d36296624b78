// Tap, push and sprite buttons through touches at their spot: what each press shows and runs,
// and what a press cut short by the hero's state leaves behind.
#include "devices/push_buttons.h"

#include <gtest/gtest.h>

#include "devices/device_room.h"
#include "devices/sprite_buttons.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;

namespace {

// Touches at an object's screen point drive the buttons through whole frames, and the tests read
// back what changed: the value maps, the local z, sprites and colours, the sounds and the run
// counts of named recorders. Press and Release are separate steps, which lets a test change the
// hero's state between them. The hero's moving, paused and animating flags each cut a touch short
// in one of the tests.
class ButtonsTest : public ::testing::Test {
protected:
    DeviceRoom r{"buttons.json"};
    Vec2 At(const std::string& path) { return r.ScreenPointOf(path); }
    int Value(const std::string& path) { return r.Get<RoomObject>(path).intValues.at("value"); }
    // Buttons sink and rise along local z, where a larger value lies deeper.
    float Z(const std::string& path) { return r.Find(path)->transform.localPosition.z; }
};

TEST_F(ButtonsTest, PressableButtonTogglesAndSetsItsMapFromTheStart) {
    PressableButton& toggle = r.Get<PressableButton>("Toggle");
    EXPECT_FALSE(toggle.boolValues.at("isPressed"));
    r.Tap(At("Toggle"));
    EXPECT_TRUE(toggle.isPressed);
    // The field and the map entry must agree, since other objects' checkers and a restore read the
    // map.
    EXPECT_TRUE(toggle.boolValues.at("isPressed"));
    EXPECT_EQ(r.sounds, std::vector<std::string>{"MetalClick"});
    EXPECT_EQ(r.Runs("toggled"), 1);  // at once, not after the move
    EXPECT_TRUE(toggle.isAnimating);
}

TEST_F(ButtonsTest, PressableButtonUsesFiveSecondsForAShortTimeAndTakesTapsAgainEarly) {
    PressableButton& toggle = r.Get<PressableButton>("Toggle");
    r.Tap(At("Toggle"));  // the move started on the release frame
    int frames = 0;
    // The cap of 600 frames ends the loop if the button never settles; the checks on the frame
    // count then fail instead of the test hanging.
    while (toggle.isAnimating && frames < 600) {
        r.Tap(At("Toggle"));  // ignored while the button is far from its target
        // A tap is a press frame and a release frame, so the count moves in twos and can miss the
        // exact arrival by up to two frames.
        frames += 2;
    }
    // The count is still the one from the first tap, so none of the taps made in the loop got
    // through.
    EXPECT_EQ(r.Runs("toggled"), 1);
    EXPECT_TRUE(toggle.isPressed);
    // Within 30% of the distance, well before the five seconds are up.
    EXPECT_LE(5 - Z("Toggle"), 0.3f);
    // The eased move of five seconds, not of 0.2 s, decides when (taps come every 2 frames).
    EXPECT_NEAR(frames, ArrivalFrames(5), 2);
    EXPECT_GT(frames, 4 * ArrivalFrames(0.2f));
    r.Tap(At("Toggle"));
    EXPECT_FALSE(toggle.isPressed);
    EXPECT_EQ(r.Runs("toggled"), 2);
}

TEST_F(ButtonsTest, PushButtonSinksClicksAndRunsItsChainOnRelease) {
    r.Press(At("Push"));
    EXPECT_FLOAT_EQ(Z("Push"), 4.05f);
    EXPECT_EQ(r.sounds, std::vector<std::string>{"MetalClick"});
    EXPECT_EQ(r.Runs("pushed"), 0);
    r.Release();
    EXPECT_FLOAT_EQ(Z("Push"), 4);
    EXPECT_EQ(r.Runs("pushed"), 1);
}

// The hero starts moving while the button is down. The button must still rise and forget the
// touch, but its chain is dropped.
TEST_F(ButtonsTest, PushButtonReleasedAfterTheHeroStartsMovingRunsNoChain) {
    r.Press(At("Push"));
    r.hero->isMoving = true;
    r.Release();
    EXPECT_FLOAT_EQ(Z("Push"), 4);
    EXPECT_FALSE(r.Get<ObjectButton>("Push").isTouched);
    r.hero->isMoving = false;
    // With the hero free again, a touch away from the button would complete the press if it had
    // been left pending.
    r.Tap(Vec2(30, 30));
    EXPECT_EQ(r.Runs("pushed"), 0);
}

TEST_F(ButtonsTest, CounterLightsOneMoreMarkEachPressThenStartsAgain) {
    // Three marks give four states: the fourth press goes from 3 to 0 and puts all marks out, and
    // the fifth lights the first again. At 2, marks 1 and 2 are on and mark 3 is off.
    for (int expected : {1, 2, 3, 0, 1}) {
        r.Tap(At("Counter"));
        EXPECT_EQ(Value("Counter"), expected);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(r.Find("Counter/Mark " + std::to_string(i))->activeSelf(), i <= expected) << "mark " << i;
    }
}

TEST_F(ButtonsTest, RestoredCounterAndPictureShowTheirValue) {
    r.Get<RoomObject>("Counter").intValues["value"] = 2;
    // The value was written straight into the map, as a restore would do, and AfterLoad brings the
    // marks in line with it.
    r.Get<ObjectButtonSpriteCounter>("Counter").AfterLoad();
    EXPECT_TRUE(r.Find("Counter/Mark 2")->activeSelf());
    EXPECT_FALSE(r.Find("Counter/Mark 3")->activeSelf());
    r.Get<ObjectSpriteButton>("Picture").AfterLoad();
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Picture/Face").sprite->resourcePath, "Pictures/Digits/3");
}

TEST_F(ButtonsTest, PictureButtonWrapsFromTheLastPicture) {
    // The scene starts this button at 3, its last picture, so the first tap wraps to 0 and the
    // second goes on to 1.
    r.Tap(At("Picture"));
    EXPECT_EQ(Value("Picture"), 0);
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Picture/Face").sprite->resourcePath, "Pictures/Digits/0");
    r.Tap(At("Picture"));
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Picture/Face").sprite->resourcePath, "Pictures/Digits/1");
}

TEST_F(ButtonsTest, SpriteButtonBeepsTintsAndRunsOnRelease) {
    platform::SpriteRenderer& face = r.Get<platform::SpriteRenderer>("Beep");
    r.Press(At("Beep"));
    EXPECT_EQ(r.sounds, std::vector<std::string>{"ToneBeep"});
    EXPECT_EQ(face.color, platform::Color(1, 0, 0, 1));
    r.Release();
    EXPECT_EQ(face.color, platform::Color(1, 1, 1, 1));
    EXPECT_EQ(r.Runs("beeped"), 1);
}

TEST_F(ButtonsTest, SpriteButtonPressMissedBehindAPanelIsCancelledNotCompletedLater) {
    r.Press(At("Beep"));
    // The pause covers just the release and is lifted before the checks, so the tint must already
    // be back by the end of the release itself.
    r.hero->isPaused = true;
    r.Release();
    r.hero->isPaused = false;
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Beep").color, platform::Color(1, 1, 1, 1));
    // A press that was only suspended would finish on this later release; the count of 0 shows it
    // was dropped.
    r.Tap(At("Push"));  // a later press elsewhere
    EXPECT_EQ(r.Runs("beeped"), 0);
}

TEST_F(ButtonsTest, HoldButtonRunsItsChainEveryHeldFrameAndItsReleaseChainOnce) {
    r.Press(At("Hold"));
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Hold").color, platform::Color(0, 1, 0, 1));
    EXPECT_TRUE(r.sounds.empty());
    r.Frame(10);
    // Ten held frames give ten runs. The press adds none, and the release below leaves the count
    // at 10.
    EXPECT_EQ(r.Runs("holding"), 10);
    r.Release();
    EXPECT_EQ(r.Runs("holding"), 10);
    EXPECT_EQ(r.Runs("released"), 1);
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Hold").color, platform::Color(1, 1, 1, 1));
}

TEST_F(ButtonsTest, HoldEndedWhileTheHeroIsBusySkipsTheReleaseChain) {
    r.Press(At("Hold"));
    r.Frame(3);
    // The hero becomes busy during the hold, so the release ends the touch and restores the colour
    // without running the release chain.
    r.hero->isAnimating = true;
    r.Release();
    EXPECT_EQ(r.Runs("released"), 0);
    EXPECT_FALSE(r.Get<SpriteHoldButton>("Hold").isTouched);
    EXPECT_EQ(r.Get<platform::SpriteRenderer>("Hold").color, platform::Color(1, 1, 1, 1));
}

}  // namespace
