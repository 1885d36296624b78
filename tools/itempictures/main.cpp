// Makes the item pictures a player's first start of a level would otherwise photograph: those
// of every room and of the tutorial. Each level is entered as the game enters it, so its item
// preview photographs through the game's own code and files each picture under the key the
// game will look for. Run at build time, headless: itempictures <out dir>.
//
// The game keeps in the data directory what it had to photograph, and this tool's data
// directory is its own: it starts empty, and after each level what the level left there is
// moved to <out dir>/Item Pictures/<level>/, the folder the game reads first.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "inventory/item_picture_cache.h"
#include "platform/app/screen.h"
#include "platform/app/window.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "shell/preload_manager.h"
#include "shell/scene_names.h"
#include "tutorial/tutorial_manager.h"

namespace {

namespace fs = std::filesystem;
using hollowmere::GameManager;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kLevels = 20;
const char* kKeptFolder = "Item Pictures";

struct Level {
    int number;        // 0 is the tutorial
    std::string name;  // the folder its pictures are shipped in
};

std::vector<Level> Levels() {
    std::vector<Level> levels;
    for (int n = 0; n <= kLevels; ++n)
        if (n == 0 || GameManager::LevelExists(n)) levels.push_back({n, hollowmere::ItemPictureLevelName(n)});
    return levels;
}

bool LevelIsIn(platform::Runtime& rt, const Level& level) {
    return level.number == 0 ? rt.FindInstance<hollowmere::TutorialManager>() != nullptr
                             : rt.FindInstance<GameManager>() != nullptr;
}

// Enters the level as the game does (the first through the boot, which makes the long-lived
// stores) and lets its start-up run.
bool Enter(platform::Runtime& rt, const Level& level, bool booted) {
    GameManager::level = level.number;
    GameManager::isLoad = false;
    hollowmere::PreloadManager::straightToLevel = true;
    rt.LoadSceneNow(booted ? hollowmere::LevelScene(level.number) : "Boot Scene");
    for (int frame = 0; frame < 10 && !LevelIsIn(rt, level); ++frame) rt.Frame();
    rt.Frame();
    return LevelIsIn(rt, level);
}

// Moves what the level photographed into its shipped folder; the number of pictures moved.
int Ship(const Level& level, const fs::path& outDir) {
    std::optional<std::string> kept = platform::DataPath(kKeptFolder);
    const fs::path shipped = outDir / hollowmere::ShippedItemPictureFolder(level.name);
    std::error_code error;
    fs::create_directories(shipped, error);
    int moved = 0;
    for (const std::string& name : platform::ListFiles(kKeptFolder, "*.png")) {
        fs::rename(fs::path(*kept) / name, shipped / name, error);
        if (error) {
            std::fprintf(stderr, "itempictures: cannot move %s: %s\n", name.c_str(), error.message().c_str());
            return -1;
        }
        ++moved;
    }
    return moved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: itempictures <out dir>\n");
        return 64;
    }
    const fs::path outDir = argv[1];
    std::error_code ignored;
    // Pictures of an earlier build would be found instead of photographed, and stale ones kept.
    fs::remove_all(outDir / kKeptFolder, ignored);
    platform::RemoveDir(kKeptFolder);
    for (const std::string& root : platform::Resources::roots())
        if (fs::exists(fs::path(root) / kKeptFolder)) {
            std::fprintf(stderr, "itempictures: %s/%s would be read instead of photographing\n", root.c_str(), kKeptFolder);
            return 1;
        }

    platform::Runtime rt;
    rt.clock().SetFixedStep(true);
    platform::Screen::SetSize(kWidth, kHeight);
    if (!platform::Window::Open(kWidth, kHeight, "itempictures")) {
        std::fprintf(stderr, "itempictures: no window, no pictures: the game will photograph its items\n");
        return 0;
    }
    bool ok = true, booted = false;
    for (const Level& level : Levels()) {
        if (!Enter(rt, level, booted)) {
            std::fprintf(stderr, "itempictures: %s did not open\n", level.name.c_str());
            ok = false;
            continue;
        }
        booted = true;
        int moved = Ship(level, outDir);
        if (moved < 0) ok = false;
        else std::printf("itempictures: %s: %d pictures\n", level.name.c_str(), moved);
    }
    return ok ? 0 : 1;
}
