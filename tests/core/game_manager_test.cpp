// The game scene's root: building the level's room, the order of start-up, the lamps the
// room aims, the after-load objects, and the back key's chain of priorities, all through the
// real "Game Scene" with touches and key presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/interactable.h"
#include "core/room_controller.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {

// Writes down when the room lets it settle, and what had happened by then.
class AfterLoadRecorder : public RoomObject {
public:
    // One log for all recorders, kept between tests, which is why TestRooms::SetUp clears it.
    static inline std::vector<std::string> log;
    void AfterLoad() override {
        GameManager* game = roomController->gameManager;
        bool heroReady = game->hero() != nullptr;
        // A hidden pause panel stands for the panels having been prepared.
        bool panelsReady = !game->gamePausedController->panelShown();
        // An early call is written into the log and not failed here, so the test's list comparison
        // shows both the order and the culprit, as in "Second (too early)".
        log.push_back(object().name + (heroReady && panelsReady ? "" : " (too early)"));
    }
};
REGISTER_COMPONENT(AfterLoadRecorder, RoomObject);

namespace {

using platform::Vec3;

// Rooms 92 to 94 exist only among the test data: odd lamp counts and after-load objects.
class TestRooms : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource roots are shared by the whole process, so they are saved here and put back
        // in TearDown; otherwise later tests would also search the test data.
        saved_ = platform::Resources::roots();
        // SetRoots takes the full list, so the game's assets and generated files are named again
        // beside the test rooms.
        platform::Resources::SetRoots({HM_ASSETS_DIR, std::string(HM_TEST_DATA_DIR) + "/game", HM_GENERATED_DIR});
        AfterLoadRecorder::log.clear();
    }
    void TearDown() override { platform::Resources::SetRoots(saved_); }

private:
    std::vector<std::string> saved_;
};

// Holds copies of a lamp's values, so a reading taken before a frame stays as it was when the lamp
// itself changes.
struct Lamp {
    platform::Quat rotation;
    float intensity;
};

std::vector<Lamp> Lamps(const Walkthrough& game) {
    std::vector<Lamp> lamps;
    for (platform::DirectionalLight* light : game.manager().directionalLights)
        lamps.push_back({light->transform().rotation(), light->intensity});
    return lamps;
}

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the limit of 0.99999 allows about half a degree between the two.
bool SameRotation(platform::Quat a, platform::Quat b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

TEST(GameManagerPaths, RoomTemplateIsNamedAfterTheLevelInDecimal) {
    EXPECT_EQ(GameManager::RoomTemplatePath(1), "Prefabs/Rooms/Room 1/room_1_controller");
    EXPECT_EQ(GameManager::RoomTemplatePath(3), "Prefabs/Rooms/Room 3/room_3_controller");
    EXPECT_EQ(GameManager::RoomTemplatePath(12), "Prefabs/Rooms/Room 12/room_12_controller");
}

TEST(GameManagerStartUp, BuildsTheRoomThenTheHeroThenOpensTheRoom) {
    Walkthrough game(1);
    RoomController& room = game.room();
    EXPECT_EQ(room.object().name, "Room 1");
    EXPECT_EQ(room.gameManager, &game.manager());
    ASSERT_NE(room.hero, nullptr);
    EXPECT_EQ(room.hero->transform().parent(), &room.transform());
    EXPECT_EQ(game.spot(), room.startingSpot);
    // The spot the hero stands at is switched off.
    EXPECT_FALSE(room.startingSpot->object().activeSelf());
    EXPECT_TRUE(game.Idle()) << "the fade-in has freed the hero";
    EXPECT_EQ(platform::Physics::gravity(), Vec3(0, -9.8f, 0));
    // Exactly one "Menu" sound: start-up plays it, and plays it once.
    EXPECT_EQ(game.SoundCount("Menu"), 1);
    EXPECT_FALSE(game.pause().panelShown());
    EXPECT_FALSE(game.pause().restartPanelShown());
}

TEST(GameManagerStartUp, RoomAimsAllThreeLamps) {
    Walkthrough game(1);
    std::vector<Lamp> lamps = Lamps(game);
    // Stops the test here if the count is wrong, since the loop below indexes three lamps.
    ASSERT_EQ(lamps.size(), 3u);
    const RoomController& room = game.room();
    for (size_t i = 0; i < 3; ++i) {
        // The room stores Euler angles, so they are turned into a quaternion before the
        // comparison.
        EXPECT_TRUE(SameRotation(lamps[i].rotation, platform::EulerToQuat(room.lightEulerAngles[i]))) << "lamp " << i;
        EXPECT_FLOAT_EQ(lamps[i].intensity, room.lightIntensities[i]) << "lamp " << i;
    }
}

TEST_F(TestRooms, RoomNamingOtherThanThreeLampsLeavesTheScenesLamps) {
    for (int level : {92, 94}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Start-up is held back so that the lamps can be read as the scene has them; the Step
        // below then runs the frame in which a room could aim them.
        Walkthrough game(level, Walkthrough::kWidth, Walkthrough::kHeight, /*startUp=*/false);
        std::vector<Lamp> before = Lamps(game);
        game.Step();
        std::vector<Lamp> after = Lamps(game);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_TRUE(SameRotation(after[i].rotation, before[i].rotation)) << "lamp " << i;
            // Compared exactly, because an untouched intensity must be the very same number.
            EXPECT_EQ(after[i].intensity, before[i].intensity) << "lamp " << i;
        }
    }
}

TEST_F(TestRooms, AfterLoadersSettleInTheirListOrderOnceRoomAndPanelsArePrepared) {
    Walkthrough game(93);
    // The expected order is the room's list and not the order of the names. The bare names also
    // prove the timing, since an early call would add a suffix and break the equality.
    EXPECT_EQ(AfterLoadRecorder::log, (std::vector<std::string>{"Second", "First", "Third"}));
}

TEST_F(TestRooms, MissingRoomTemplateEndsTheRunWithAContentError) {
    // The statement runs in a child process, so its exit with code 2 does not end the test
    // program. "Room 77" is a pattern looked for in what the child writes to stderr.
    EXPECT_EXIT({ Walkthrough game(77); }, ::testing::ExitedWithCode(2), "Room 77");
}

// --- the back key ---

class BackKey : public ::testing::Test {
protected:
    // Built anew with the fixture, so each test starts from its own game and sound counts do not
    // carry over.
    Walkthrough game;
};

TEST_F(BackKey, OpensThePauseWhenIdleAndClosesItAgain) {
    game.PressBack();
    EXPECT_TRUE(game.pause().panelShown());
    EXPECT_TRUE(game.hero().isPaused);
    EXPECT_EQ(game.SoundCount("Click"), 1);
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());
    EXPECT_FALSE(game.hero().isPaused);
}

TEST_F(BackKey, ClosesTheRestartConfirmationBeforeThePause) {
    game.TapButton("Pause Button");
    game.TapButton("Restart Button");
    ASSERT_TRUE(game.pause().restartPanelShown());
    // Each press closes one layer: the first takes away the confirmation and leaves the pause
    // panel, the second closes the panel.
    game.PressBack();
    EXPECT_FALSE(game.pause().restartPanelShown());
    EXPECT_TRUE(game.pause().panelShown());
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());
}

TEST_F(BackKey, DoesNothingWhileTheHeroWalksOrASequenceRuns) {
    game.TapObject("Table Spot");
    // Makes sure the press falls during the walk; if the tap had not started one, the refusal
    // would prove nothing.
    ASSERT_TRUE(game.hero().isMoving);
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());

    game.WaitUntilAtSpot();
    game.TapObject("Note");
    // Waits for the movement to end, so that only isAnimating is left to hold the key back in the
    // second half.
    game.StepUntil([&] { return !game.hero().isMoving; }, "the close-up to arrive");
    ASSERT_TRUE(game.hero().isAnimating) << "the note's sequence holds the player while it waits";
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());

    game.WaitUntilIdle();
    // The same key works once the hero is idle, which shows that the earlier presses were refused
    // because of the hero's state.
    game.PressBack();
    EXPECT_TRUE(game.pause().panelShown());
}

TEST_F(BackKey, ActsWhenReleasedNotWhileHeld) {
    platform::InputSystem& keys = game.runtime().system<platform::InputSystem>();
    // Press and release are sent as separate events, with 30 frames in between, to tell a reaction
    // to holding from one to letting go.
    keys.KeyEvent(platform::Key::Back, true);
    game.Step(30);
    EXPECT_FALSE(game.pause().panelShown());
    keys.KeyEvent(platform::Key::Back, false);
    // A single frame after the release must be enough to open the panel.
    game.Step();
    EXPECT_TRUE(game.pause().panelShown());
}

}  // namespace
}  // namespace hollowmere::testing
