// Sprite displays stepped by their action, the looping animation, the colour fade, the
// fall-out hider and the trigger zone, in a running room.
#include "devices/sprite_displays.h"

#include <gtest/gtest.h>

#include "devices/device_room.h"
#include "devices/room_effects.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

class EffectsTest : public ::testing::Test {
protected:
    DeviceRoom r{"buttons.json"};
    std::string Shown(const std::string& path) {
        return r.Get<platform::SpriteRenderer>(path).sprite->resourcePath;
    }
};

TEST_F(EffectsTest, DisplayStepsBothWaysAndWrapsAndItsActionEndsTheChain) {
    EXPECT_EQ(Shown("Display"), "Pictures/Digits/0");
    r.Get<ObjectAction>("Actions/Step Back").Execute();
    EXPECT_EQ(Shown("Display"), "Pictures/Digits/4");
    EXPECT_EQ(r.Runs("toggled"), 0);  // its next actions never run
    for (int i = 0; i < 2; ++i) r.Get<ObjectAction>("Actions/Step On").Execute();
    EXPECT_EQ(Shown("Display"), "Pictures/Digits/1");
}

TEST_F(EffectsTest, AnimationShowsEachPictureForItsWaitAndLoops) {
    EXPECT_EQ(Shown("Anim"), "Pictures/Digits/0");
    r.Frame(30);
    EXPECT_EQ(Shown("Anim"), "Pictures/Digits/1");
    r.Frame(60);
    EXPECT_EQ(Shown("Anim"), "Pictures/Digits/0");
}

TEST_F(EffectsTest, AnimationKeepsItsBeatWhenAWaitEndsBetweenFrames) {
    r.Get<SpriteAnim>("Anim").wait = 0.11f;  // 6.6 frames a picture
    r.Find("Anim")->SetActive(false);
    r.Find("Anim")->SetActive(true);  // shown again: the loop starts over
    r.Frame(201);  // 3.35 s: thirty pictures on, not the 28 of waits rounded up to whole frames
    EXPECT_EQ(Shown("Anim"), "Pictures/Digits/0");
}

TEST_F(EffectsTest, ColourFadesLinearlyToTheNextAndBack) {
    platform::Material& glow = r.Get<platform::Material>("Fader");
    EXPECT_NEAR(glow.color.r, 1, 0.02);
    r.Frame(30);
    EXPECT_NEAR(glow.color.r, 0.5, 0.03);
    EXPECT_NEAR(glow.color.b, 0.5, 0.03);
    r.Frame(30);
    EXPECT_NEAR(glow.color.b, 1, 0.03);
    r.Frame(60);
    EXPECT_NEAR(glow.color.r, 1, 0.03);
}

TEST_F(EffectsTest, ZoneCountsOnlyLooseObjectsAndTheFallenOneIsHidden) {
    for (int i = 0; i < 120 && r.Find("Ball")->activeSelf(); ++i) r.Frame();
    EXPECT_EQ(r.Runs("landed"), 1);  // the crate; the untagged ball passed unnoticed
    EXPECT_FALSE(r.Find("Ball")->activeSelf());
}

TEST_F(EffectsTest, ZoneReadsTheTagOnTheRootOfTheEnteringBody) {
    ColliderDetector& zone = r.Get<ColliderDetector>("Zone");
    zone.OnTriggerEnter(r.Get<platform::BoxCollider>("Crate/Lid"));
    EXPECT_EQ(r.Runs("landed"), 1);
    zone.OnTriggerEnter(r.Get<platform::BoxCollider>("Ball"));
    EXPECT_EQ(r.Runs("landed"), 1);
}

}  // namespace
