// A monkey run does not end when its taps make the game quit (the start screen's back key
// does): it goes on with its next leg, and a run that is no monkey's still ends.
#include <gtest/gtest.h>

#include "platform/app/monkey.h"
#include "platform/app/runner.h"
#include "platform/app/services.h"
#include "platform/scene/runtime.h"
#include "support/scratch_data_dir.h"

using namespace platform;

namespace {

RunOptions SmallRun(bool monkey) {
    RunOptions options;
    options.frames = 30;
    options.width = 320;
    options.height = 480;
    options.monkey = monkey;
    options.monkeySeed = 1;
    return options;
}

TEST(MonkeyRun, AQuitTakesTheMonkeyOnToItsNextLegAndEndsAnyOtherRun) {
    hollowmere::testing::ScratchDataDir data;
    for (bool monkey : {true, false}) {
        Runtime rt;
        Runner runner(SmallRun(monkey));
        std::vector<std::string> taken;
        runner.SetMonkeyLegs({{"map", [&] { taken.push_back("map"); Runtime::Get().LoadScene("Map Scene"); }, {}},
                              {"main", [&] { taken.push_back("main"); Runtime::Get().LoadScene("Main Scene"); }, {}}});
        ASSERT_TRUE(runner.Start());
        ASSERT_TRUE(runner.Step());
        RequestQuit();
        if (!monkey) {
            EXPECT_FALSE(runner.Step()) << "a player's run ends when the game quits";
            ClearQuitRequest();
            continue;
        }
        ASSERT_TRUE(runner.Step()) << "the monkey's run goes on";
        EXPECT_FALSE(QuitRequested());
        RequestQuit();
        ASSERT_TRUE(runner.Step());
        // Seed 1 of two legs starts at the second; the next quit moves on to the first.
        EXPECT_EQ(taken, (std::vector<std::string>{"main", "map"}));
        EXPECT_EQ(rt.sceneName(), "Map Scene");
    }
}

}  // namespace

TEST(MonkeyRun, ALegTheGameQuitIntoTakesItsLaterStepEvenBeforeTheFirstScheduledLeg) {
    hollowmere::testing::ScratchDataDir data;
    Runtime rt;
    RunOptions options = SmallRun(true);
    options.frames = 700;
    options.windowless = true;
    Runner runner(options);
    int laterSteps = 0;
    auto leg = [&](const std::string& name) {
        return MonkeyLeg{name, [] { Runtime::Get().LoadScene("Main Scene"); }, [&] { ++laterSteps; }};
    };
    runner.SetMonkeyLegs({leg("a"), leg("b")});
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(runner.Step());
    RequestQuit();
    while (runner.Step()) {
    }
    EXPECT_EQ(laterSteps, 1) << "600 frames into the run, the leg the quit began takes its later step";
}
