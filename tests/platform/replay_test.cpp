// A run's input written to a tape and played back gives the same run, frame for frame: a
// monkey's run from the boot, played again from its tape alone, ends in the same state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "platform/app/runner.h"
#include "platform/input/input_tape.h"
#include "platform/scene/runtime.h"
#include "shell/map_manager.h"
#include "shell/preload_manager.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Every object's name, activity and world placement, to a tenth of a millimetre.
std::string StateOf(Runtime& rt) {
    std::ostringstream state;
    state << rt.sceneName() << "\n";
    for (const auto& object : rt.objects()) {
        Vec3 p = object->transform.position();
        state << object->name << ' ' << object->activeInHierarchy() << ' ' << std::lround(p.x * 1e4) << ' '
              << std::lround(p.y * 1e4) << ' ' << std::lround(p.z * 1e4) << "\n";
    }
    return state.str();
}

// One run from a fresh data folder and the game's starting choices.
std::string PlayRun(RunOptions options, const std::string& dataDir) {
    fs::remove_all(dataDir);
    setenv("HOLLOWMERE_DATA_DIR", dataDir.c_str(), 1);
    hollowmere::GameManager::level = 1;
    hollowmere::GameManager::isLoad = false;
    hollowmere::PreloadManager::straightToLevel = false;
    hollowmere::MapManager::pack = 0;
    Runtime rt;
    Runner runner(std::move(options));
    if (!runner.Start()) return "no window";
    while (runner.Step()) {
    }
    runner.Finish();
    return StateOf(rt);
}

}  // namespace

TEST(Replay, AMonkeysRunPlayedFromItsTapeEndsInTheSameState) {
    const std::string dir = std::string(HM_BINARY_DIR) + "/replay-test";
    fs::create_directories(dir);
    RunOptions recorded;
    recorded.frames = 240;
    recorded.width = 320;
    recorded.height = 480;
    recorded.monkey = true;
    recorded.monkeySeed = 11;
    recorded.record = dir + "/run.tape";
    std::string first = PlayRun(recorded, dir + "/data");

    std::string error;
    std::optional<InputTape> tape = InputTape::Load(recorded.record, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->endFrame, 240);
    EXPECT_GT(tape->entries.size(), 10u) << "the monkey did next to nothing";

    RunOptions replayed;
    replayed.width = 320;
    replayed.height = 480;
    replayed.replay = recorded.record;
    EXPECT_EQ(PlayRun(replayed, dir + "/data"), first);
    unsetenv("HOLLOWMERE_DATA_DIR");
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A short run of taps on the front of the game, as `--record` writes it, and `--replay` of
// that tape at the default size: the tape brings its own screen size, and the last frame is
// the same picture.
TEST(Replay, ARecordedRunOfTapsReplaysToTheSameStateAndPicture) {
    const std::string dir = std::string(HM_BINARY_DIR) + "/replay-taps-test";
    fs::create_directories(dir);
    RunOptions recorded;
    recorded.frames = 150;
    recorded.width = 360;
    recorded.height = 640;
    for (int frame : {40, 70, 100}) recorded.taps.push_back({Vec2(180, 320 + frame), frame});
    recorded.record = dir + "/taps.tape";
    recorded.screenshot = dir + "/recorded.png";
    std::string first = PlayRun(recorded, dir + "/data");

    std::string error;
    std::optional<InputTape> tape = InputTape::Load(recorded.record, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->endFrame, 150);
    ASSERT_TRUE(tape->startSize());
    EXPECT_EQ(*tape->startSize(), std::make_pair(360, 640));
    EXPECT_EQ(tape->entries.size(), 7u) << "the size and each tap's press and release";

    RunOptions replayed;
    replayed.replay = recorded.record;
    replayed.screenshot = dir + "/replayed.png";
    EXPECT_EQ(PlayRun(replayed, dir + "/data"), first);
    std::string picture = FileBytes(recorded.screenshot);
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(picture == FileBytes(replayed.screenshot)) << "the last frames differ";
    unsetenv("HOLLOWMERE_DATA_DIR");
}

TEST(Replay, ATapeThatIsNotOneIsRefusedWithItsLine) {
    const std::string path = std::string(HM_BINARY_DIR) + "/bad.tape";
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"", " is not an input tape"},
             {"hollowmere-input 1\n3 fdown 0 0x1p+4 nope\n", ":2: not a tape entry: 3 fdown 0 0x1p+4 nope"},
             {"hollowmere-input 1\n5 kdown 0 0x0p+0 0x0p+0\n4 kup 0 0x0p+0 0x0p+0\n", ":3: not a tape entry"},
             {"hollowmere-input 1\n2 resize 0 480\n", ":2: not a tape entry"}}) {
        std::ofstream(path) << text;
        std::string error;
        EXPECT_FALSE(InputTape::Load(path, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}
