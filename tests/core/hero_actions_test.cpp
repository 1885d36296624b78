// The view, timing and level actions, run from the fixture room's chains: scripted walks that
// block the player, jumps that cut a walk short, waits that swallow repeated triggers, and
// the end of the level.
#include <gtest/gtest.h>

#include "core/easing.h"
#include "core/hero_actions.h"
#include "core/hero_room.h"
#include "core/level_actions.h"
#include "core/timing_actions.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec3;

namespace {

class HeroActionsTest : public HeroRoomTest {
protected:
    void Run(const std::string& action) { Action<ObjectAction>(action)->Execute(); }
    int Beeps() const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), "ToneBeep")); }
    platform::Transform& Detail() const { return Find("Detail")->transform; }
};

}  // namespace

TEST_F(HeroActionsTest, ScriptedWalkAndLookBlockThePlayerUntilTheLookArrives) {
    platform::Vec2 chest = ScreenPointOf("Chest");
    Tap(chest);  // [block the player, walk to B -> look at the detail -> release the player]
    EXPECT_TRUE(hero->isAnimating);
    EXPECT_TRUE(hero->isMoving);
    EXPECT_EQ(host.enables, 0);
    EXPECT_GE(host.disables, 1);

    Tap(chest);  // ignored: the chain does not start again
    int frames = 2;
    while (spotB->object().activeSelf() && frames < 700) {
        rt.Frame();
        ++frames;
    }
    // Arrived at B: the look has taken over, and the player is still blocked.
    EXPECT_EQ(hero->curSpot, spotB);
    EXPECT_TRUE(hero->isMoving);
    EXPECT_TRUE(hero->isAnimating);
    EXPECT_EQ(host.enables, 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});

    ASSERT_GT(FramesUntilStill(), 0);
    EXPECT_FALSE(hero->isAnimating);
    EXPECT_EQ(host.enables, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Footstep", "Off"}));
    EXPECT_LE(RotationAngle(hero->transform().rotation(), Detail().rotation()), 0.3f * 36.5f);

    rt.RunFrames(700);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Footstep", "Off"}));
    EXPECT_NEAR(glm::distance(hero->transform().position(), Detail().position()), 0, 1e-3f);
}

TEST_F(HeroActionsTest, WaitTriggeredTwiceRunsItsChainOnce) {
    Run("Pause");  // half a second, then "ToneBeep"
    rt.RunFrames(10);
    Run("Pause");
    rt.RunFrames(19);
    EXPECT_EQ(Beeps(), 0);
    rt.RunFrames(2);
    EXPECT_EQ(Beeps(), 1);
    rt.RunFrames(60);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(hero->isMoving || hero->isAnimating);  // a wait never blocks the player

    Run("Pause");  // idle again: a new trigger waits afresh
    rt.RunFrames(31);
    EXPECT_EQ(Beeps(), 2);
}

TEST_F(HeroActionsTest, WaitCutShortByDeactivationStartsAfreshNextTime) {
    platform::SceneObject* pause = Find("Actions/Pause");
    Run("Pause");
    rt.RunFrames(5);
    pause->SetActive(false);
    pause->SetActive(true);
    rt.RunFrames(40);
    EXPECT_EQ(Beeps(), 0);
    Run("Pause");
    rt.RunFrames(31);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(HeroActionsTest, CompleteLevelHandsTheLevelToTheSceneAndEndsTheChain) {
    host.levelNumber = 13;
    Run("Finish");
    EXPECT_EQ(host.completedLevels, std::vector<int>{13});
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(HeroActionsTest, JumpsCutAWalkShortWithoutItsChainAndGoOnAtOnce) {
    Run("Walk And Look");
    rt.RunFrames(5);
    Run("Jump To Detail");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_NEAR(glm::distance(hero->transform().position(), Detail().position()), 0, 1e-5f);
    EXPECT_EQ(RotationAngle(hero->transform().rotation(), Detail().rotation()), 0);
    EXPECT_TRUE(hero->isMoving);  // flags are left as they were
    rt.RunFrames(700);
    EXPECT_NEAR(glm::distance(hero->transform().position(), Detail().position()), 0, 1e-5f);  // no look followed

    Run("Jump Back");
    EXPECT_EQ(Beeps(), 2);
    EXPECT_NEAR(glm::distance(hero->transform().position(), spotB->point->position()), 0, 1e-5f);
    EXPECT_TRUE(hero->isMoving);
}

TEST_F(HeroActionsTest, EasedActionsContinueTheirChainsOnArrival) {
    struct Case {
        const char* action;
        int frames;  // after the start, until the hero lets the player act again
    };
    const Case cases[] = {
        {"Quick Walk", ArrivalFrames(5)},
        {"Path Through Here", ArrivalFrames(10)},  // its one placement is where the hero stands
        {"Quick Look", ArrivalFrames(2)},
    };
    for (const Case& c : cases) {
        hero->LookBack();
        hero->Move(spotA);
        rt.RunFrames(700);
        sounds.clear();
        Run(c.action);
        EXPECT_EQ(Beeps(), 0) << c.action;
        EXPECT_EQ(FramesUntilStill(), c.frames) << c.action;
        EXPECT_EQ(Beeps(), 1) << c.action;
    }
}

TEST_F(HeroActionsTest, WalkToTheSpotAlreadyHeldArrivesInsideTheCall) {
    Run("Step In Place");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Footstep", "ToneBeep"}));
    EXPECT_FALSE(hero->isMoving);
    EXPECT_FALSE(spotA->object().activeSelf());
    EXPECT_EQ(host.disables, 1);
    EXPECT_EQ(host.enables, 1);
}

TEST_F(HeroActionsTest, HeroRidesItsParentAndKeepsItsPlaceWhenLeaving) {
    platform::Transform& cart = Find("Cart")->transform;
    Vec3 before = hero->transform().position();
    Run("Ride Cart");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(hero->transform().parent(), &cart);
    EXPECT_NEAR(glm::distance(hero->transform().position(), before), 0, 1e-5f);

    cart.localPosition += Vec3(2, 0, 0);
    EXPECT_NEAR(glm::distance(hero->transform().position(), before + Vec3(2, 0, 0)), 0, 1e-5f);

    Run("Leave Cart");
    EXPECT_EQ(hero->transform().parent(), nullptr);
    cart.localPosition -= Vec3(2, 0, 0);
    EXPECT_NEAR(glm::distance(hero->transform().position(), before + Vec3(2, 0, 0)), 0, 1e-5f);
}

TEST_F(HeroActionsTest, SpotRewiringChangesWhereWalksAndGoingBackLead) {
    Run("Move Spot B");
    EXPECT_EQ(spotB->point, &Find("Bend")->transform);
    hero->Move(spotB);
    rt.RunFrames(601);
    EXPECT_NEAR(glm::distance(hero->transform().position(), Find("Bend")->transform.position()), 0, 1e-3f);

    sounds.clear();
    Run("No Way Back");
    EXPECT_EQ(spotB->prevSpot, nullptr);
    spotB->MoveBackward();
    EXPECT_EQ(hero->curSpot, spotB);
    EXPECT_EQ(sounds, std::vector<std::string>{"ToneBeep"});
}
