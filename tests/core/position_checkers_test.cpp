// Slide positions against inclusive limits on the chosen local axis, and the hero's spot
// among a list of spots.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/hero.h"
#include "core/position_checkers.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/scene/runtime.h"

namespace hollowmere {
namespace {

using testing::CheckerCase;
using testing::ComponentOn;

// Two checkers are asked for a verdict on a loaded scene, with no frames run. The position cases
// share one test body: each parameter names an object in the scene and the answer its checker must
// give. The spot checker has a test of its own, because it needs a hero placed in the room first.
class PositionCheckerTest : public testing::ActionFixture<::testing::TestWithParam<CheckerCase>> {
protected:
    PositionCheckerTest() : ActionFixture("checkers.json") {}
};

TEST_P(PositionCheckerTest, ComparesTheLocalCoordinateWithInclusiveLimits) {
    EXPECT_EQ(ComponentOn<PositionChecker>(GetParam().name).Check(), GetParam().expected);
}

// The first two cases sit exactly on a limit, one from each side, and both pass. A new case needs
// an object of that name in the scene file, and a distinct name, as the test names must be unique.
INSTANTIATE_TEST_SUITE_P(Limits, PositionCheckerTest,
                         ::testing::Values(CheckerCase{"PositionAtLimitFromAbove", true},
                                           CheckerCase{"PositionAtLimitFromBelow", true},
                                           CheckerCase{"PositionUnderLimit", false}, CheckerCase{"PositionOnZ", true},
                                           CheckerCase{"PositionWithinBand", true},
                                           CheckerCase{"PositionAnyOfEmpty", false}),
                         testing::CheckerCaseName);

TEST(SpotCheckerTest, PassesOnlyWhenTheHerosSpotIsListed) {
    platform::Runtime rt;
    testing::LoadActionFixture("spot_checker.json");
    auto& room = ComponentOn<RoomController>("Room");
    Hero& hero = ComponentOn<Hero>("HeroRig");
    // The links from room to hero and from hero to spot are set by hand, so no walking is needed.
    room.hero = &hero;
    hero.curSpot = &ComponentOn<StandSpot>("SpotA");

    EXPECT_FALSE(ComponentOn<SpotChecker>("NoSpots").Check());
    EXPECT_TRUE(ComponentOn<SpotChecker>("AtA").Check());
    EXPECT_FALSE(ComponentOn<SpotChecker>("AtBOrC").Check());
    EXPECT_TRUE(ComponentOn<SpotChecker>("AtBOrA").Check());

    // Moving the hero turns both answers below round, so a checker looks up the current spot at
    // each Check and keeps no earlier result.
    hero.curSpot = &ComponentOn<StandSpot>("SpotC");
    EXPECT_TRUE(ComponentOn<SpotChecker>("AtBOrC").Check());
    EXPECT_FALSE(ComponentOn<SpotChecker>("AtA").Check());
}

}  // namespace
}  // namespace hollowmere
