// Room 2 as a player sees it, for docs/screenshots/: the overview, the keypad with a code
// half typed, the segment (LED) lock being set, the safe's dials, and the locker of a game
// continued after the safe was opened, at phone sizes held both ways. Not part of the suite;
// run it by hand to refresh the pictures (written as PNG; docs/screenshots keeps them as
// JPEG, e.g. `convert x.png -quality 85 x.jpg`),
//   HM_SCREENSHOT_DIR=docs/screenshots build/hollowmere_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*Room2Screenshots*'
// (one command line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/room2_player.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/png.h"

namespace hollowmere::testing {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

class Room2Screenshots : public ::testing::TestWithParam<Shape>, public Room2Player {
protected:
    Room2Screenshots() : Room2Player(play) {}
    Walkthrough play{2, GetParam().width, GetParam().height};
    // Opened once the game runs: the room has no item pictures to draw at its start-up.
    platform::Window* window = platform::Window::Open(GetParam().width, GetParam().height, "room 2 screenshots");

    void Shot(const std::string& what) {
        game.Step(2);
        const char* dir = std::getenv("HM_SCREENSHOT_DIR");
        std::string path = std::string(dir ? dir : ".") + "/room2-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(platform::SavePng(path, platform::Renderer::Get().ReadScreen())) << path;
    }
};

TEST_P(Room2Screenshots, DISABLED_OverviewKeypadSegmentsAndDials) {
    ASSERT_NE(window, nullptr);
    game.Step(60);
    Shot("overview");
    OpenHatch();
    WalkTo("Pipes Spot");
    Shot("valve-and-hatch");
    GoBack();
    WalkTo("Keypad Spot");
    for (const char* key : {"Key 3", "Key 1", "Key 4"}) Press(key);
    Shot("keypad");
    Press("Key 2");
    Press("Enter Key");
    ReverseFan();
    RaiseGrille();
    WalkTo("Console Spot");
    for (int s : {0, 1, 6, 4, 3}) Press("Segment Key " + std::to_string(s));
    Press("Right Key");
    Press("Segment Key 0");
    Shot("led-lock");
    for (int s : {1, 2}) Press("Segment Key " + std::to_string(s));
    PlaySequence();
    WalkTo("Locker Spot");
    Shot("locker");
    game.TapObject("Safe Door");
    game.WaitUntilAtSpot();
    Shot("dials");
    GoBack("Locker Spot");
    GoBack();
    OpenSafe();
    LeaveAndContinue();
    if (game.spot() != game.SpotNamed("Locker Spot")) WalkTo("Locker Spot");
    Shot("continued-locker");
}

INSTANTIATE_TEST_SUITE_P(Phones, Room2Screenshots,
                         ::testing::Values(Shape{"landscape", 1280, 720}, Shape{"portrait", 720, 1280},
                                           Shape{"tall-landscape", 2400, 1080}, Shape{"tall-portrait", 1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace hollowmere::testing
