// Room 1's walkthrough kept as an input tape (tests/data/tapes/room1_walkthrough.tape) and
// played again by the game's own replay (the runner's --replay: tape, input layer, fixed-step
// clock; windowless, as the walkthrough ran, so that it takes no drawing) from a fresh start: it must end where the walkthrough ended, the level
// completed, every object's values and place, the inventory and the stored progress alike.
//
// When Room 1 changes, the tape and the state it ends in are recorded again by
//   HOLLOWMERE_REFRESH_TAPES=1 build/hollowmere_tests --gtest_filter=Room1Tape.*
// (make refresh-tapes), which plays the walkthrough and writes both files under tests/data/tapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "core/interactable.h"
#include "inventory/game_inventory_controller.h"
#include "persistence/save_main_variables.h"
#include "platform/app/runner.h"
#include "platform/input/input_tape.h"
#include "platform/scene/runtime.h"
#include "shell/map_manager.h"
#include "shell/preload_manager.h"
#include "support/room1_solver.h"
#include "support/scratch_data_dir.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

const std::string kTape = std::string(HM_TEST_DATA_DIR) + "/tapes/room1_walkthrough.tape";
const std::string kEndState = std::string(HM_TEST_DATA_DIR) + "/tapes/room1_walkthrough.state";
// A small screen keeps the replay's drawing cheap; the walkthrough aims at whatever it sees.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

long Tenths(float metres) { return std::lround(metres * 1e4f); }

// What a run has come to: the scene, the level's end, the inventory, the progress, and every
// object's activity, place and values.
std::string StateOf(platform::Runtime& rt) {
    std::ostringstream state;
    state << "scene " << rt.sceneName() << "\n";
    if (GameManager* manager = rt.FindInstance<GameManager>()) {
        state << "level " << GameManager::level << " completed " << manager->levelCompleted() << "\n";
        if (const InventoryPanel* inventory = manager->gameInventoryController) {
            state << "items";
            for (int id : inventory->itemsObtained) state << ' ' << id;
            state << " in hand " << inventory->usedItem << "\n";
        }
    }
    if (SaveMainVariables::instance)
        state << "progress " << SaveMainVariables::instance->basicPackProgress << " last level "
              << SaveMainVariables::instance->lastBasicLevel << "\n";
    for (const auto& object : rt.objects()) {
        platform::Vec3 p = object->transform.position();
        state << object->name << ' ' << object->activeInHierarchy() << ' ' << Tenths(p.x) << ' ' << Tenths(p.y) << ' '
              << Tenths(p.z);
        if (const RoomObject* values = object->GetComponent<RoomObject>()) {
            for (const auto& [key, value] : values->boolValues) state << ' ' << key << '=' << value;
            for (const auto& [key, value] : values->intValues) state << ' ' << key << '=' << value;
        }
        state << "\n";
    }
    return state.str();
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Room1Tape, TheRecordedWalkthroughReplaysFromAFreshStartToTheSameEnd) {
    std::string error;
    std::optional<platform::InputTape> tape = platform::InputTape::Load(kTape, error);
    ASSERT_TRUE(tape) << error;
    ASSERT_GT(tape->endFrame, 0) << "the tape was never finished";
    const std::string expected = FileText(kEndState);
    ASSERT_FALSE(expected.empty()) << "no end state in " << kEndState;

    ScratchDataDir data;
    GameManager::level = 1;
    GameManager::isLoad = false;
    PreloadManager::straightToLevel = true;
    MapManager::pack = 0;
    platform::Runtime rt;
    {
        platform::RunOptions options;
        options.replay = kTape;
        options.windowless = true;
        platform::Runner runner(options);
        ASSERT_TRUE(runner.Start());
        int frames = 0;
        while (runner.Step()) ++frames;
        EXPECT_EQ(runner.Finish(), 0);
        EXPECT_EQ(frames, tape->endFrame);
    }
    PreloadManager::straightToLevel = false;
    const char* changed = "; if Room 1 has changed, `make refresh-tapes` records its tape again";
    GameManager* manager = rt.FindInstance<GameManager>();
    ASSERT_TRUE(manager) << "the replay left the game scene" << changed;
    EXPECT_TRUE(manager->levelCompleted()) << changed;
    EXPECT_TRUE(manager->gameInventoryController->itemsObtained.empty()) << changed;
    EXPECT_EQ(StateOf(rt), expected) << "the replay ended elsewhere than the walkthrough" << changed;
}

// Records the tape and its end state again (see the top of this file); skipped otherwise.
TEST(Room1Tape, RecordsTheWalkthroughAgainWhenAskedTo) {
    const char* refresh = std::getenv("HOLLOWMERE_REFRESH_TAPES");
    if (!refresh || !*refresh) GTEST_SKIP() << "set HOLLOWMERE_REFRESH_TAPES=1 to record " << kTape;
    MapManager::pack = 0;
    setenv("HOLLOWMERE_RECORD_INPUT", kTape.c_str(), 1);
    Walkthrough game(1, kWidth, kHeight);
    unsetenv("HOLLOWMERE_RECORD_INPUT");
    Room1Solver room(game);
    room.TakeStick();
    room.TakeHook();
    room.FetchKeyAndGear();
    room.OpenTheDoorAndLeave();
    ASSERT_TRUE(game.manager().levelCompleted());
    game.Step(30);  // the completion panel settles
    std::ofstream(kEndState, std::ios::binary) << StateOf(game.runtime());
}

}  // namespace hollowmere::testing
