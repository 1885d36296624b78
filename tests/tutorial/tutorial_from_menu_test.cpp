// The tutorial as a new player meets it: from the start screen to the main menu, the
// tutorial button, the seven steps by touches, the completion panel, back to the main menu,
// which now counts the tutorial as done.
#include <gtest/gtest.h>

#include "persistence/save_main_variables.h"
#include "platform/ui/ui_text.h"
#include "shell/main_manager.h"
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {
namespace {

class TutorialFromMenu : public TutorialFixture {
protected:
    TutorialFromMenu() : TutorialFixture(Walkthrough::FromBoot{}) {}
    std::string TutorialLabel() { return game.Get<platform::UiText>("Tutorial Button/Progress")->text; }
};

TEST_F(TutorialFromMenu, PlayedFromTheMainMenuToItsEndAndTheMenuCountsItDone) {
    game.TapButton("Play Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    EXPECT_EQ(TutorialLabel(), "0 / 1");
    game.TapButton("Tutorial Button");
    ASSERT_TRUE(game.WaitForScene<TutorialManager>(400));
    game.WaitForFadeIn();
    PlayAllSteps();
    ASSERT_TRUE(tutorial().tutorialCompleteController->panelShown());
    game.TapButton("Tutorial Panel/Card/Main Menu Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    EXPECT_EQ(TutorialLabel(), "1 / 1");
    EXPECT_TRUE(SaveMainVariables::instance->isTutorialFinished);
}

TEST_F(TutorialFromMenu, BackKeyOnTheCompletionPanelLeadsToTheMainMenu) {
    game.TapButton("Play Button");
    ASSERT_TRUE(game.WaitForScene<MainManager>());
    game.TapButton("Tutorial Button");
    ASSERT_TRUE(game.WaitForScene<TutorialManager>(400));
    game.WaitForFadeIn();
    tutorial().tutorialCompleteController->LevelCompleted(0);
    game.PressBack();
    EXPECT_TRUE(game.WaitForScene<MainManager>());
}

}  // namespace
}  // namespace hollowmere::testing
