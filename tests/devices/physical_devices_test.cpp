// The magnet, the cannon's shots, the teleporter and the slider track in the game scene: forces
// through the physics engine, the projectile ring and its reload, teleports that block and walk
// the hero, and glides that block the player until the track's chain releases them.
#include <gtest/gtest.h>

#include "core/hero.h"
#include "core/stand_spot.h"
#include "devices/cannon.h"
#include "devices/device_game.h"
#include "devices/magnet.h"
#include "devices/slider_control.h"
#include "devices/teleporter.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace hollowmere {
namespace {

using platform::Vec3;

// Each test starts the game scene of level 17 anew, executes a component as a chain would, and
// steps a chosen number of frames before it looks at the result. Checks made right after an action
// cover what happens at once, such as an emptied pad or a blocked hero, and checks after stepping
// cover physics, glides and timed chains. Outcomes are read from bodies, stored values, sound
// counts and recorded labels. Where several actions sit on one object, a test picks one by its
// index, so their order in the room matters.
class PhysicalDevicesTest : public testing::DeviceGameTest {
protected:
    PhysicalDevicesTest() : DeviceGameTest(17) {}

    // World position, so objects under different parents can be compared directly.
    Vec3 Position(const std::string& path) { return game->Find(path)->transform.position(); }
    Vec3 Velocity(const std::string& path) { return game->Get<platform::Rigidbody>(path)->velocity(); }
};

// --- magnet ---

TEST_F(PhysicalDevicesTest, MagnetPushesItsTargetAwayAlongTheLineBetweenThem) {
    const Vec3 start = Position("Crate");
    game->Step(30);
    EXPECT_EQ(Position("Crate"), start) << "off, it does nothing";
    // The same action switches the magnet on here and off further down.
    game->Get<SwitchMagnet>("Magnet")->Execute();
    EXPECT_TRUE(game->Get<Magnet>("Magnet")->isOn);
    game->Step(60);
    Vec3 v = Velocity("Crate");
    EXPECT_NEAR(v.z, -2.0f, 0.1f) << "2 N on 1 kg for a second, away from the magnet";
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    EXPECT_LT(Position("Crate").z, start.z);
    game->Get<SwitchMagnet>("Magnet")->Execute();
    // The speed is taken at the moment of switching off, as the crate is expected to keep it and
    // not to stop.
    const Vec3 coasting = Velocity("Crate");
    game->Step(30);
    EXPECT_NEAR(Velocity("Crate").z, coasting.z, 1e-3f) << "switched off, it no longer pushes";
}

TEST_F(PhysicalDevicesTest, MagnetOnItsTargetAddsNoForce) {
    // With both at the same point there is no direction to push in, and normalising a zero vector
    // would give NaN, which would spread into the crate's velocity. The direction must stay
    // exactly zero.
    game->Step(60);
    EXPECT_EQ(Velocity("Stuck Crate"), Vec3(0));
    EXPECT_EQ(game->Get<Magnet>("Stuck Magnet")->dir, Vec3(0));
}

// --- cannon shots ---

TEST_F(PhysicalDevicesTest, ShotsCycleThroughARingMadeFromTheTemplatesInTurn) {
    CannonShoot& shoot = *game->Get<CannonShoot>("Muzzle");
    // The checks below index three entries, so a shorter pool has to end the test here.
    ASSERT_EQ(shoot.pool.size(), 3u);
    // Two templates of radius 0.05 and 0.08 fill three places in turn, so the first appears again
    // in the third.
    const float radii[] = {0.05f, 0.08f, 0.05f};
    // Copied before any shot, because firing moves the used ball to the back of the pool and
    // changes its order.
    std::vector<platform::SceneObject*> ring(shoot.pool.begin(), shoot.pool.end());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(ring[i]->GetComponent<platform::SphereCollider>()->radius, radii[i]);
        EXPECT_FALSE(ring[i]->activeSelf());
    }
    // Four shots for three balls: shot 3 has to use ring[0] again.
    for (int shot = 0; shot < 4; ++shot) {
        shoot.Execute();
        platform::SceneObject* fired = shoot.pool.back();
        EXPECT_EQ(fired, ring[static_cast<size_t>(shot) % 3]) << "shot " << shot;
        EXPECT_TRUE(fired->activeSelf());
        // A shot asked during the reload is dropped, so without this wait the later shots would
        // not fire and the sound count would fall short.
        game->Step(61);  // past the reload
    }
    EXPECT_EQ(game->SoundCount("Explosion"), 4);
}

TEST_F(PhysicalDevicesTest, ShotLeavesTheMuzzleAlongItsAimWithTheGivenForce) {
    CannonShoot& shoot = *game->Get<CannonShoot>("Muzzle");
    // Taken before firing, while the next ball is still at the front of the pool.
    platform::SceneObject* ball = shoot.pool.front();
    shoot.Execute();
    // No frame has run yet, so the shot itself must have placed the ball.
    EXPECT_EQ(ball->transform.position(), Position("Muzzle"));
    game->Step(1);
    Vec3 forward = game->Find("Muzzle")->transform.forward();
    Vec3 v = ball->GetComponent<platform::Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), 1.0f, 0.02f) << "60 N for one frame on 1 kg";
    // A dot product above 0.999 allows the flight to stray from the aim by about 2.6 degrees.
    EXPECT_GT(glm::dot(glm::normalize(v), forward), 0.999f);
}

TEST_F(PhysicalDevicesTest, ASecondShotWhileReloadingIsDroppedAndTheChainRunsOnceAfterTheReload) {
    CannonShoot& shoot = *game->Get<CannonShoot>("Muzzle");
    shoot.Execute();
    game->Step(20);
    shoot.Execute();
    EXPECT_EQ(game->SoundCount("Explosion"), 1);
    EXPECT_EQ(Runs("reloaded"), 0);
    // This makes 65 frames since the first shot. One run of the chain shows that the dropped shot
    // neither started a reload of its own nor added a second run.
    game->Step(45);
    EXPECT_EQ(Runs("reloaded"), 1);
    EXPECT_FALSE(shoot.isReloading);
}

// --- teleporter ---

TEST_F(PhysicalDevicesTest, TeleportingFromAnEmptyPadDoesNothing) {
    // -1 marks a pad with nothing on it. The request has to stop before its chain runs and before
    // the hero is blocked.
    game->Get<RoomObject>("Send Pad")->intValues["value"] = -1;
    game->Find("Teleporter")->GetComponents<EnterTeleporter>()[0]->Execute();
    EXPECT_FALSE(game->hero().isAnimating);
    EXPECT_EQ(Runs("send asked"), 0);
    EXPECT_EQ(Value("Far Pad"), -1);
}

TEST_F(PhysicalDevicesTest, TeleportSendsTheItemAndWalksTheHeroToWatchIt) {
    EnterTeleporter& send = *game->Find("Teleporter")->GetComponents<EnterTeleporter>()[0];
    send.Execute();
    EXPECT_EQ(Runs("send asked"), 1);
    EXPECT_EQ(Value("Send Pad"), -1) << "the pad is emptied at once";
    EXPECT_TRUE(game->hero().isAnimating);
    EXPECT_EQ(game->SoundCount("Teleport"), 1);
    // The orb's full scale is 0.3, so a value under 0.2 after half a second shows the shrinking
    // under way.
    game->Step(30);
    EXPECT_LT(game->Find("Orb")->transform.localScale.x, 0.2f) << "shrinking";
    // The count starts after the 30 frames already stepped, so they are added back before
    // comparing with 3.5 seconds, or 210 frames.
    const int frames = game->StepUntil([&] { return Runs("teleported") == 1; }, "the teleport to end", 400);
    EXPECT_NEAR(frames + 30, 3.5 * 60, 8) << "shrink, pause, arrival, pause, grow, pause";
    // The far pad now holds the number of the item that was sent.
    EXPECT_EQ(Value("Far Pad"), 0);
    // The parent carries the orb to its new place, while shrinking and growing change only the
    // scale of the orb itself.
    EXPECT_EQ(Position("Orb Parent"), Position("Far Place"));
    EXPECT_EQ(game->Find("Orb")->transform.localScale, Vec3(0.3f));
    EXPECT_EQ(game->SoundCount("Teleport"), 2);
    EXPECT_EQ(game->spot(), game->SpotNamed("Look Spot B"));
    // The way back from the spot where the hero watches must lead to the bench.
    EXPECT_EQ(game->SpotNamed("Look Spot B")->prevSpot, game->SpotNamed("Bench Spot"));
    EXPECT_FALSE(game->Get<platform::Collider>("Collider One")->enabled);
    EXPECT_TRUE(game->Get<platform::Collider>("Collider Two")->enabled);
    EXPECT_FALSE(game->Get<platform::Collider>("Collider Three")->enabled);
    EXPECT_FALSE(game->hero().isAnimating) << "the teleporter's chain releases the hero";
}

TEST_F(PhysicalDevicesTest, APadThatIsItsOwnDestinationKeepsItsItem) {
    game->Find("Teleporter")->GetComponents<EnterTeleporter>()[1]->Execute();  // at once, to itself
    // Source and destination are the same pad here, so emptying it after the item was stored would
    // lose the item. It is checked at once and again when the teleport has ended.
    EXPECT_EQ(Value("Send Pad"), 0);
    game->StepUntil([&] { return Runs("teleported") == 1; }, "the teleport to end", 400);
    EXPECT_EQ(Value("Send Pad"), 0);
}

TEST_F(PhysicalDevicesTest, ATeleportAskedWhileOneRunsIsRefused) {
    // The far pad is filled first, so the second request cannot be refused merely for finding it
    // empty.
    game->Get<RoomObject>("Far Pad")->intValues["value"] = 1;  // the cube waits on the far pad
    game->Find("Teleporter")->GetComponents<EnterTeleporter>()[0]->Execute();
    game->Step(10);
    game->Find("Teleporter")->GetComponents<EnterTeleporter>()[3]->Execute();  // the cube, home
    EXPECT_EQ(Runs("cube asked"), 0);
    EXPECT_EQ(Position("Cube Parent"), Vec3(5, 1, 5));
    game->StepUntil([&] { return Runs("teleported") == 1; }, "the first teleport to end", 400);
    game->Step(60);
    EXPECT_EQ(Runs("teleported"), 1) << "only one teleport ran";
}

// --- slider track ---

TEST_F(PhysicalDevicesTest, TrackRefusesAnOccupiedPlaceAndAdvancesIntoAFreeOne) {
    game->Get<MoveSliderControl>("Track")->Execute();  // piece one: 0 -> 1, taken by piece two
    EXPECT_FALSE(game->hero().isAnimating);
    // Long enough for a glide to finish, had one started in spite of the taken place.
    game->Step(90);
    EXPECT_EQ(Runs("moved"), 0);
    EXPECT_EQ(Value("Piece One"), 0);

    game->Find("Track")->GetComponents<MoveSliderControl>()[1]->Execute();  // piece two: 1 -> 2
    EXPECT_TRUE(game->hero().isAnimating);
    EXPECT_EQ(Value("Piece Two"), 1) << "the value changes when the glide ends";
    game->Find("Track")->GetComponents<MoveSliderControl>()[1]->Execute();  // asked again at once
    game->StepUntil([&] { return Runs("moved") == 1; }, "the glide to end", 90);
    EXPECT_EQ(Value("Piece Two"), 2);
    EXPECT_EQ(game->Find("Piece Two")->transform.localPosition, Vec3(1, 0, 1)) << "exactly on its place";
    EXPECT_FALSE(game->hero().isAnimating);
    // Waits as long again, so a second glide that had been queued would show up as another run.
    game->Step(90);
    EXPECT_EQ(Runs("moved"), 1) << "the second request was ignored";
}

TEST_F(PhysicalDevicesTest, TrackWhoseChainMovesAgainEndsOnTheSecondPlace) {
    game->Find("Loop Track")->GetComponents<MoveSliderControl>()[1]->Execute();
    // The chain at the end of the first glide starts another one, so the label has to appear twice
    // before the final place can be checked.
    game->StepUntil([&] { return Runs("looped") == 2; }, "both glides to end", 180);
    EXPECT_EQ(Value("Loop Piece"), 2);
    // A few more frames give anything left of the first glide the chance to move the piece.
    game->Step(5);
    EXPECT_EQ(game->Find("Loop Piece")->transform.localPosition, Vec3(2, 0, 0))
        << "nothing of the first glide pulls the piece back";
    EXPECT_FALSE(game->hero().isAnimating);
}

}  // namespace
}  // namespace hollowmere
