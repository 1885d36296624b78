// Where the game's monkey runs go: every front scene, both maps, every level in the build and
// the tutorial, each also played to its end; a leg played to its end shows the level's
// completion panel, as the last chain of its room would.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "panels/game_complete_controller.h"
#include "shell/map_manager.h"
#include "shell/monkey_legs.h"
#include "support/walkthrough.h"
#include "tutorial/tutorial_complete_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere::testing {
namespace {

const platform::MonkeyLeg& Leg(const std::vector<platform::MonkeyLeg>& legs, const std::string& name) {
    auto it = std::find_if(legs.begin(), legs.end(), [&](const platform::MonkeyLeg& leg) { return leg.name == name; });
    if (it == legs.end()) throw std::runtime_error("no monkey leg " + name);
    return *it;
}

TEST(MonkeyLegs, GoToEveryFrontSceneBothMapsAndEveryLevelPlainAndToItsEnd) {
    std::vector<std::string> expected = {"Start Scene", "Main Scene", "map of pack 0", "map of pack 1", "tutorial",
                                         "tutorial to its end"};
    for (int level = 1; level <= GameCompleteController::kLastLevel; ++level)
        if (GameManager::LevelExists(level))
            for (const char* suffix : {"", " to its end"}) expected.push_back("level " + std::to_string(level) + suffix);
    ASSERT_GE(expected.size(), 8u) << "Room 1 at least is in the build";
    std::vector<std::string> names;
    for (const platform::MonkeyLeg& leg : MonkeyLegs()) {
        names.push_back(leg.name);
        EXPECT_EQ(static_cast<bool>(leg.later), leg.name.find("to its end") != std::string::npos) << leg.name;
    }
    EXPECT_EQ(names, expected);
}

TEST(MonkeyLegs, AMapLegShowsItsPack) {
    Walkthrough game(Walkthrough::FromBoot{});
    std::vector<platform::MonkeyLeg> legs = MonkeyLegs();
    Leg(legs, "map of pack 1").enter();
    ASSERT_TRUE(game.WaitForScene<MapManager>());
    EXPECT_EQ(MapManager::pack, 1);
}

TEST(MonkeyLegs, ALevelPlayedToItsEndShowsItsCompletionPanelOnce) {
    Walkthrough game(Walkthrough::FromBoot{});
    std::vector<platform::MonkeyLeg> legs = MonkeyLegs();
    const platform::MonkeyLeg& level = Leg(legs, "level 1 to its end");
    level.enter();
    ASSERT_TRUE(game.WaitForScene<GameManager>(400));
    EXPECT_EQ(GameManager::level, 1);
    level.later();
    game.Step();
    auto* complete = game.runtime().FindInstance<GameCompleteController>();
    ASSERT_TRUE(complete);
    EXPECT_TRUE(complete->panelShown());
    EXPECT_TRUE(game.runtime().FindInstance<GameManager>()->levelCompleted());
    level.later();  // the level is over already: nothing more happens

    const platform::MonkeyLeg& tutorial = Leg(legs, "tutorial to its end");
    tutorial.enter();
    ASSERT_TRUE(game.WaitForScene<TutorialManager>(400));
    tutorial.later();
    game.Step();
    EXPECT_TRUE(game.runtime().FindInstance<TutorialManager>()->tutorialCompleteController->panelShown());
}

}  // namespace
}  // namespace hollowmere::testing
