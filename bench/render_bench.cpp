// The cost of drawing the demo scene: the renderer's Draw phase for one 1280x720 frame, with
// the draw calls and triangles it issued as counters. Runs headless on SDL's offscreen
// driver unless a video driver is chosen in the environment.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <stdlib.h>

#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/app/window.h"

namespace {

void BM_DrawDemoScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::Runtime runtime;
    runtime.clock().SetFixedStep(true);
    if (!platform::Window::Open(1280, 720, "render bench")) {
        state.SkipWithError("no GL window");
        return;
    }
    runtime.LoadSceneNow("Demo Scene");
    runtime.RunFrames(30);  // particles in flight
    platform::Renderer& renderer = platform::Renderer::Get();
    for (auto _ : state) {
        renderer.Draw();
        glFinish();  // the frame's GL work belongs to the frame
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_DrawDemoScene)->Unit(benchmark::kMillisecond);

// The whole frame: input, updates, particles, drawing and the swap.
void BM_DemoSceneFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::Runtime runtime;
    runtime.clock().SetFixedStep(true);
    if (!platform::Window::Open(1280, 720, "render bench")) {
        state.SkipWithError("no GL window");
        return;
    }
    runtime.LoadSceneNow("Demo Scene");
    for (auto _ : state) {
        runtime.Frame();
        glFinish();
    }
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
