// The art of each room: GPU memory of its model textures once drawn, and what the committed
// models and textures weigh on disk. Headless on SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/game_manager.h"
#include "figures.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"

using namespace platform;
using namespace hollowmere;

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

void BM_Room1TextureMemory(benchmark::State& state) {
    double megabytes = 0, decoded = 0;
    for (auto _ : state) {
        Runtime runtime;
        runtime.clock().SetFixedStep(true);
        if (!Window::Open(1280, 720, "art bench")) {
            state.SkipWithError("no GL window");
            return;
        }
        GameManager::level = 1;
        GameManager::isLoad = false;
        runtime.LoadSceneNow("Game Scene");
        runtime.RunFrames(2);
        megabytes = static_cast<double>(Renderer::Get().modelTextureBytes()) / kMegabyte;
        // The same room with every map read from its JPEG or PNG, as before they were packed.
        Renderer::Get().SetPackedTextures(false);
        runtime.RunFrames(1);
        decoded = static_cast<double>(Renderer::Get().modelTextureBytes()) / kMegabyte;
        Renderer::Get().SetPackedTextures(true);
    }
    state.counters["textureMB"] = megabytes;
    bench::Figure("Texture memory of models, Room 1 (mip levels included)",
                  bench::Fixed(megabytes, 1) + " MB packed; " + bench::Fixed(decoded, 1) + " MB read from JPEG/PNG");
}
BENCHMARK(BM_Room1TextureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CommittedArt(benchmark::State& state) {
    double megabytes = 0;
    int files = 0;
    for (auto _ : state) {
        std::uintmax_t bytes = 0;
        files = 0;
        std::string dir = std::string(HM_ASSETS_DIR) + "/Models";
        if (std::filesystem::exists(dir))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
                if (entry.is_regular_file()) {
                    bytes += entry.file_size();
                    ++files;
                }
        megabytes = static_cast<double>(bytes) / kMegabyte;
    }
    state.counters["artMB"] = megabytes;
    bench::Figure("Committed art (assets/Models)",
                  bench::Fixed(megabytes, 2) + " MB in " + std::to_string(files) + " files");
}
BENCHMARK(BM_CommittedArt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
