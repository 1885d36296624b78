// A frame of Room 2, the engine room, at 1280x720 with its machinery running: the flywheel
// turned by the clock, the fan at its steady rate, the furnace's flames and the gauge's
// colour fade. Headless on SDL's offscreen driver.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "core/game_manager.h"
#include "devices/rotators.h"
#include "figures.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

using namespace platform;
using namespace hollowmere;

namespace {

constexpr int kSettleFrames = 120;

void BM_Room2FrameWithMachineryRunning(benchmark::State& state) {
    Runtime runtime;
    runtime.clock().SetFixedStep(true);
    if (!Window::Open(1280, 720, "room 2 bench")) {
        state.SkipWithError("no GL window");
        return;
    }
    GameManager::level = 2;
    GameManager::isLoad = false;
    runtime.LoadSceneNow("Game Scene");
    runtime.RunFrames(kSettleFrames);
    SceneObject* flywheel = runtime.FindObject("Flywheel");
    SceneObject* fan = runtime.FindObject("Fan");
    if (!flywheel || !fan) {
        state.SkipWithError("Room 2 has no flywheel or fan");
        return;
    }
    flywheel->GetComponent<Rotator>()->isActivated = true;
    fan->GetComponent<RotatorConstant>()->SetRotator(true, true, 240);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runtime.Frame();
        glFinish();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
    state.counters["objects"] = static_cast<double>(runtime.objects().size());
    bench::Figure("Frame time, Room 2 at 1280x720 with the machinery running",
                  bench::Fixed(spent.count() / static_cast<double>(state.iterations()), 2) + " ms (" +
                      std::to_string(Renderer::Get().stats().drawCalls) + " draw calls)");
}
BENCHMARK(BM_Room2FrameWithMachineryRunning)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
