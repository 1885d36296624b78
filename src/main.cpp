// The game's entry point: reads the command line, opens the window and the first scene,
// and runs frames until the run is over. `--level N` starts straight in that level's room
// (a fresh game; with `--continue`, its saved room if it has one, as the map's continue does);
// every other argument is the runner's.
// The process ends without its teardown once the run is over (see platform::EndProcess).
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/level_check.h"
#include "platform/app/launch_report.h"
#include "platform/app/runner.h"
#include "platform/app/services.h"
#include "platform/scene/runtime.h"
#include "shell/monkey_legs.h"
#include "shell/preload_manager.h"
#include "shell/scene_names.h"

namespace {

// Takes `--level N` out of the arguments; false (and a message) when N is not a room in the build.
bool TakeLevel(std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--level") continue;
        int level = -1;
        if (i + 1 < args.size()) {
            try {
                size_t used = 0;
                level = std::stoi(args[i + 1], &used);
                if (used != args[i + 1].size()) level = -1;
            } catch (...) {
                level = -1;
            }
        }
        // Level 0 is the tutorial, which has a scene of its own rather than a room template.
        if (level < 0 || (level > 0 && !hollowmere::GameManager::LevelExists(level))) {
            error = "no room for level '" + (i + 1 < args.size() ? args[i + 1] : std::string()) + "'";
            return false;
        }
        hollowmere::GameManager::level = level;
        hollowmere::GameManager::isLoad = false;
        hollowmere::PreloadManager::straightToLevel = true;
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return true;
}

// Takes `--continue` out of the arguments: the level named by `--level` is entered to be continued.
void TakeContinue(std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--continue") {
            hollowmere::GameManager::isLoad = hollowmere::PreloadManager::straightToLevel;
            args.erase(args.begin() + static_cast<long>(i));
            return;
        }
}

// `--check [DIR]`: the level checker over DIR (the build's assets/ without one), no window.
bool TakeCheck(const std::vector<std::string>& args, std::string& dir) {
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--check") {
            dir = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 ? args[i + 1] : HM_ASSETS_DIR;
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::string checkDir; TakeCheck(args, checkDir)) return hollowmere::RunLevelCheck(checkDir);
    if (!TakeLevel(args, error)) {
        std::fprintf(stderr, "hollowmere: %s\n  --level N starts in the room of level N (0: the tutorial)\n", error.c_str());
        return 64;
    }
    TakeContinue(args);
    std::optional<platform::RunOptions> options = platform::ParseRunOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "hollowmere: %s\n%s  --level N starts in the room of level N\n  --continue with --level: its saved room\n", error.c_str(),
                     platform::RunUsage());
        return 64;
    }
    platform::Runtime runtime;
    platform::Runner runner(*options);
    runner.SetMonkeyLegs(hollowmere::MonkeyLegs());
    // The game scene places its level's room from code: read it with the scene's own files.
    if (options->scene == hollowmere::kGameScene)
        runner.ReadAheadToo({hollowmere::GameManager::RoomTemplatePath(hollowmere::GameManager::level)});
    if (!runner.Start()) return 1;
    int status = runner.RunToEnd();
    platform::ReportPeakMemory();
    return platform::EndProcess(status);
}
