// A sound that refuses the player comes with a short buzz of the device; other sounds never
// buzz. Played through Room 1 by touches, with the device's vibration recorded.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/vibration.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

class RefusalBuzz : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetVibrator([this](int milliseconds) { buzzes.push_back(milliseconds); });
    }
    void TearDown() override { platform::SetVibrator(nullptr); }

    std::vector<int> buzzes;
};

TEST_F(RefusalBuzz, TheLockedDoorBuzzesBesideItsRattleAndWalkingNeverDoes) {
    Walkthrough game(1);
    game.WalkTo("Door Spot");
    EXPECT_GT(game.SoundCount("Footstep"), 0);
    EXPECT_TRUE(buzzes.empty()) << "footsteps and arriving make no buzz";

    int rattles = game.SoundCount("Off");
    game.TapObject("Door");
    game.Step(5);
    EXPECT_EQ(game.SoundCount("Off"), rattles + 1);
    EXPECT_EQ(buzzes, std::vector<int>{60}) << "one short buzz with the rattle";

    game.Step(90);  // the rattle is over: a second tap refuses again
    game.TapObject("Door");
    game.Step(5);
    EXPECT_EQ(buzzes, (std::vector<int>{60, 60}));
}

TEST_F(RefusalBuzz, NothingToVibrateWithIsNoError) {
    platform::SetVibrator(nullptr);
    Walkthrough game(1);
    game.WalkTo("Door Spot");
    int rattles = game.SoundCount("Off");
    game.TapObject("Door");
    game.Step(5);
    EXPECT_EQ(game.SoundCount("Off"), rattles + 1) << "the rattle sounds whether or not the device can buzz";
}

}  // namespace
}  // namespace hollowmere::testing
