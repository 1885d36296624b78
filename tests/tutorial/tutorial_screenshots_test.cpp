// Pictures of every step's instruction as a player sees it, in a landscape and a portrait
// phone window. Not part of the suite: run it by hand to refresh docs/screenshots/,
//   HM_SCREENSHOT_DIR=/tmp/shots build/hollowmere_tests \
//       --gtest_also_run_disabled_tests --gtest_filter='*TutorialScreenshots*'
// and keep a few of them in docs/screenshots/ as JPEG (convert -quality 82).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/png.h"
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {
namespace {

struct Orientation {
    const char* name;
    int width;
    int height;
};

// The window needs the game's runtime, so it opens after the fixture has booted; the test then
// enters the tutorial again so that its start-up (the item pictures) draws.
struct PhoneWindow {
    PhoneWindow(int width, int height) : window_(platform::Window::Open(width, height, "tutorial screenshots")) {}
    platform::Window* window_;
};

class TutorialScreenshots : public ::testing::WithParamInterface<Orientation>, public TutorialFixture, public PhoneWindow {
protected:
    TutorialScreenshots()
        : TutorialFixture(GetParam().width, GetParam().height), PhoneWindow(GetParam().width, GetParam().height) {}
    void Shot(const std::string& what) {
        game.Step(2);
        const char* dir = std::getenv("HM_SCREENSHOT_DIR");
        std::string path = std::string(dir ? dir : ".") + "/tutorial-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(platform::SavePng(path, platform::Renderer::Get().ReadScreen())) << path;
    }
};

TEST_P(TutorialScreenshots, DISABLED_EveryStepsInstruction) {
    ASSERT_NE(window_, nullptr);
    game.Enter(0, false);
    Shot("1-look-around");
    TurnUntil([&] { return step1().isRotationReached; }, true, "the table");
    Shot("1-walk-to-table");
    WalkTo("Table Spot");
    Shot("1-take-grip");
    TakeItem("Grip On Table");
    Shot("1-step-back");
    GoBack();
    game.Step();
    Shot("2-turn-to-shelf");
    PlayStep2();
    Shot("3-open-inventory");
    OpenInventory();
    game.Step(20);
    Shot("3-choose-book");
    TapSlot(1);
    game.Step(20);
    Shot("3-turn-book");
    for (int i = 0; i < 20 && !step3().isBookRotated; ++i) DragRightOverPanel(120);
    Shot("3-close");
    TapPanelButton("Close Button");
    Shot("3-turn-to-door");
    TurnUntil([&] { return step3().isRotationReached; }, false, "the locked door");
    WalkTo("Lock Case Spot");
    Shot("3-lock-case");
    TurnUntil([&] { return game.ColliderScreenPoint("Front Spot", probe_); }, true, "the front spot");
    WalkTo("Front Spot");
    game.Step();
    Shot("4-enter-back-room");
    PlayStep4();
    TurnUntil([&] { return step5().isRotationReached; }, true, "the metal box");
    WalkTo("Metal Box Spot");
    Shot("5-screwed-lid");
    OpenInventory();
    TapSlot(0);
    TapSlot(2);
    game.Step(20);
    Shot("5-combine");
    TapPanelButton("Combine Button");
    WaitForPopup();
    TapSlot(1);
    game.Step(20);
    Shot("5-use");
    TapPanelButton("Use Button");
    Shot("5-unscrew");
    for (int i = 0; i < 4; ++i) game.TapObject("Screw " + std::to_string(i));
    game.TapObject("Metal Lid");
    game.Step(60);
    TakeItem("Wheel In Box");
    GoBack();
    game.Step();
    Shot("6-turn-to-safe");
    TurnUntil([&] { return step6().isRotationReached; }, true, "the safe");
    WalkTo("Safe Box Spot");
    Shot("6-safe");
    OpenInventory();
    TapSlot(2);
    game.Step(20);
    Shot("6-use-wheel");
    TapPanelButton("Use Button");
    game.TapObject("Safe Hinge");
    game.TapObject("Safe Hinge");
    game.Step(75);
    Shot("6-safe-open");
    TakeItem("Gift In Safe");
    GoBack();
    game.Step();
    PlayStep7();
    Shot("7-complete");
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialScreenshots,
                         ::testing::Values(Orientation{"landscape", 1280, 720}, Orientation{"portrait", 720, 1440}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollowmere::testing
