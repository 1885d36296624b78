// A level saved and a level entered with its room restored, in the real game scene after a
// real boot. The save is one durable write of the whole level document, bound by the disk
// flush (a rewrite of the same text would cost nothing, so each save changes a value); entering times the scene load and the start-up frame, fresh and continued, so the
// difference is the restore. Each room's document holds a late state of its puzzle.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/game_manager.h"
#include "figures.h"
#include "persistence/save_level_variables.h"
#include "platform/app/screen.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"
#include "shell/preload_manager.h"

using namespace hollowmere;

namespace {

// Late in each room: most of its puzzle done, several items held.
const std::map<int, std::string>& LateDocuments() {
    static const std::map<int, std::string> documents{
        {1, R"({"items":["4","5"],"spot":3,"progress":{"stickTaken":true,"drawerOpen":true,"hookTaken":true,)"
            R"("tinTaken":true,"gearFitted":true},"combination":{"gearBox":1}})"},
        {2, R"({"items":[],"spot":5,"progress":{"hatchOpen":true,"enginePowered":true,"clampFreed":true,)"
            R"("grilleRaised":true,"ledSolved":true,"sequenceShown":true,"safeOpen":true,"barUp":true,"doorCoded":true},)"
            R"("combination":{}})"},
    };
    return documents;
}

// A data directory of its own for the run, and the game booted into it.
class BootedGame {
public:
    explicit BootedGame(int level) {
        char pattern[] = "/tmp/hm-bench-save-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "/tmp";
        setenv("HOLLOWMERE_DATA_DIR", dir_.c_str(), 1);
        platform::Screen::SetSize(1280, 720);
        rt_.clock().SetFixedStep(true);
        GameManager::level = level;
        GameManager::isLoad = false;
        PreloadManager::straightToLevel = true;
        rt_.LoadSceneNow("Boot Scene");
        rt_.Frame();
        rt_.Frame();
        platform::Store().Set(SaveLevelVariables::KeyOf(level), LateDocuments().at(level));
    }
    ~BootedGame() {
        PreloadManager::straightToLevel = false;
        std::error_code ignored;
        if (dir_ != "/tmp") std::filesystem::remove_all(dir_, ignored);
        unsetenv("HOLLOWMERE_DATA_DIR");
    }
    // Loads the game scene and runs its start-up frame.
    GameManager& Enter(bool isLoad) {
        GameManager::isLoad = isLoad;
        rt_.LoadSceneNow("Game Scene");
        rt_.Frame();
        return *rt_.FindInstance<GameManager>();
    }

private:
    std::string dir_;
    platform::Runtime rt_;
};

void BM_LevelSave(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    BootedGame game(level);
    GameManager& manager = game.Enter(true);
    int turn = 0;
    for (auto _ : state) {
        SaveLevelVariables::instance->UpdateCombination("turn", ++turn);  // a save always changes something
        SaveLevelVariables::instance->Save(&manager);
    }
    state.counters["bytes"] = static_cast<double>(platform::Store().Get(SaveLevelVariables::KeyOf(level), "").size());
}

void BM_LevelEnter(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    bool continued = state.range(1) != 0;
    BootedGame game(level);
    for (auto _ : state) benchmark::DoNotOptimize(&game.Enter(continued));
}

}  // namespace

BENCHMARK(BM_LevelSave)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelEnter)->ArgsProduct({{1, 2}, {0, 1}})->ArgNames({"level", "continued"})->Unit(benchmark::kMillisecond);
