// The tutorial played through from its first hint to its completion panel by touches alone.
#include <gtest/gtest.h>

#include "persistence/save_main_variables.h"
#include "tutorial/tutorial_fixture.h"

namespace hollowmere::testing {
namespace {

using TutorialWalkthrough = TutorialFixture;

TEST_F(TutorialWalkthrough, SevenStepsByTouchesEndInTheCompletionPanelAndMarkTheTutorialDone) {
    ASSERT_FALSE(SaveMainVariables::instance->isTutorialFinished);
    PlayAllSteps();
    EXPECT_TRUE(tutorial().tutorialCompleteController->panelShown());
    EXPECT_TRUE(SaveMainVariables::instance->isTutorialFinished);
    EXPECT_FALSE(game.Find("Step 7")->activeSelf());
}

}  // namespace
}  // namespace hollowmere::testing
