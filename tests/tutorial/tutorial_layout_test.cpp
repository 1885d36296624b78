// The tutorial's screens at four phone shapes: its heads-up buttons with the first lesson's
// instruction, the inventory lesson over the open panel, the pause and the completion panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/layout_audit.h"
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {
namespace {

struct Size {
    int width;
    int height;
};

// One screen of the tutorial, opened from a plain test so that each size starts afresh.
class TutorialLayout : public TutorialFixture {
public:
    explicit TutorialLayout(Size size) : TutorialFixture(size.width, size.height) {}
    using TutorialFixture::game;
    using TutorialFixture::OpenInventory;
    using TutorialFixture::PlayStep1;
    using TutorialFixture::PlayStep2;
    using TutorialFixture::TapSlot;
    using TutorialFixture::tutorial;
    void Audit(const std::string& where) {
        game.Step();
        for (const std::string& problem : AuditVisibleUi()) ADD_FAILURE() << where << ": " << problem;
    }
    void TestBody() override {}
};

TEST(TutorialScreens, FitEveryPhone) {
    for (Size size : {Size{1280, 720}, Size{720, 1280}, Size{1080, 2400}, Size{320, 480}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        {
            TutorialLayout screen(size);
            screen.Audit(name + ", first lesson");
            screen.game.TapButton("Pause Button");
            screen.Audit(name + ", pause panel");
        }
        {
            TutorialLayout screen(size);
            screen.PlayStep1();
            screen.PlayStep2();
            screen.OpenInventory();
            screen.TapSlot(1);
            screen.Audit(name + ", inventory lesson");
            screen.tutorial().tutorialCompleteController->LevelCompleted(0);
            screen.Audit(name + ", completion panel");
        }
    }
}

}  // namespace
}  // namespace hollowmere::testing
