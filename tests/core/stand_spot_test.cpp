// Stand spots: where the hero starts, and what going back means for the plain spot, the
// spot with its own back actions and the spot whose way back bends through placements.
#include <gtest/gtest.h>

#include "core/hero_room.h"
#include "platform/physics/physics.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec3;

namespace {

class StandSpotTest : public HeroRoomTest {
protected:
    StandSpot* Spot(const std::string& name) const { return Find(name)->GetComponent<StandSpot>(); }

    // Walks there and lets the walk run out.
    void StandAt(StandSpot* spot) {
        hero->Move(spot);
        rt.RunFrames(601);
        sounds.clear();
    }
};

}  // namespace

TEST_F(StandSpotTest, PrepareStandsTheHeroAtTheStartingSpotAndBlocksIt) {
    hero->Prepare(room);
    EXPECT_EQ(hero->curSpot, spotA);
    EXPECT_EQ(&hero->transform().parent()->object(), roomObject);
    EXPECT_NEAR(glm::distance(hero->transform().position(), spotA->point->position()), 0, 1e-5f);
    EXPECT_NEAR(hero->camera->transform().localPosition.z, 0.25f, 1e-6f);
    EXPECT_FALSE(spotA->object().activeSelf());
    EXPECT_TRUE(spotB->object().activeSelf());
    EXPECT_TRUE(hero->isAnimating);
    EXPECT_FALSE(hero->isMoving);
    EXPECT_FALSE(hero->isPaused);
    EXPECT_EQ(platform::Physics::gravity(), Vec3(0, -9.8f, 0));
}

TEST_F(StandSpotTest, GoingBackWalksToThePreviousSpotOrNowhere) {
    StandAt(spotB);
    spotB->MoveBackward();
    EXPECT_EQ(hero->curSpot, spotA);
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});
    EXPECT_EQ(FramesUntilStill(), ArrivalFrames(10));

    rt.RunFrames(601);
    sounds.clear();
    spotA->MoveBackward();  // the starting spot has no way back
    EXPECT_EQ(hero->curSpot, spotA);
    EXPECT_FALSE(hero->isMoving);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(StandSpotTest, CustomBackSpotRunsItsBackActionsAndWalksNowhere) {
    StandSpot* spotC = Spot("Spot C");
    StandAt(spotC);
    spotC->MoveBackward();
    EXPECT_EQ(hero->curSpot, spotC);
    EXPECT_FALSE(hero->isMoving);
    EXPECT_EQ(sounds, std::vector<std::string>{"ToneBeep"});
}

TEST_F(StandSpotTest, ExtraBackSpotWalksBackThroughItsPlacements) {
    StandSpot* spotD = Spot("Spot D");
    StandAt(spotD);
    platform::Transform& bend = Find("Bend")->transform;
    Vec3 start = hero->transform().position();
    float toBend = glm::distance(start, bend.position());
    float cameraAtD = hero->camera->transform().localPosition.z;

    spotD->MoveBackward();
    EXPECT_EQ(hero->curSpot, spotA);
    // The first leg ends within 10% of its starting distance; the camera waits for the last leg.
    float closest = toBend;
    int frames = 0;
    while (glm::distance(hero->transform().position(), bend.position()) > 0.1f * toBend && frames < 700) {
        EXPECT_EQ(hero->camera->transform().localPosition.z, cameraAtD);
        rt.Frame();
        ++frames;
        closest = std::min(closest, glm::distance(hero->transform().position(), bend.position()));
    }
    EXPECT_EQ(frames, ArrivalFrames(10, 0.1));
    EXPECT_LE(closest, 0.1f * toBend);
    EXPECT_TRUE(hero->isMoving);

    EXPECT_EQ(FramesUntilStill(), ArrivalFrames(10));
    EXPECT_FALSE(spotA->object().activeSelf());
    EXPECT_TRUE(spotD->object().activeSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"Footstep"});
    rt.RunFrames(601);
    EXPECT_NEAR(glm::distance(hero->transform().position(), spotA->point->position()), 0, 1e-3f);
    EXPECT_NEAR(hero->camera->transform().localPosition.z, 0.25f, 1e-3f);
}

TEST_F(StandSpotTest, AWalkCutShortLeavesBothSpotsTappable) {
    hero->Move(spotB);
    rt.RunFrames(5);
    hero->LookBack();  // stops the walk without its arrival
    EXPECT_TRUE(hero->isMoving);
    EXPECT_TRUE(spotA->object().activeSelf());
    EXPECT_TRUE(spotB->object().activeSelf());
    // The next arrival settles it: the spot the hero belongs to is hidden again.
    hero->Move(spotA);
    EXPECT_GT(FramesUntilStill(), 0);
    EXPECT_FALSE(spotA->object().activeSelf());
    EXPECT_TRUE(spotB->object().activeSelf());
}
