// A frame of Room 4, the busiest room, at 1280x720 with everything that moves on its own at
// once: the star projector, the swaying lamp, the orrery's planets, the star train on its rail,
// the magnet pulling the loose key, and a cannon ball in flight. Headless on SDL's offscreen
// driver. (Its idle-frame allocations and draw calls at rest are in game_scene_bench.)
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <string>

#include "core/game_manager.h"
#include "core/interactable.h"
#include "core/object_action.h"
#include "devices/cannon.h"
#include "devices/magnet.h"
#include "devices/mover_loop.h"
#include "figures.h"
#include "platform/app/window.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

using namespace platform;
using namespace hollowmere;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSettleFrames = 120;

template <class T> T* On(Runtime& runtime, const char* name) {
    SceneObject* o = runtime.FindObject(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// A runtime with the window open and the game scene on Room 4 from a fresh start, settled.
bool OpenRoom4(Runtime& runtime) {
    runtime.clock().SetFixedStep(true);
    if (!Window::Open(kWidth, kHeight, "room 4 bench")) return false;
    GameManager::level = 4;
    GameManager::isLoad = false;
    runtime.LoadSceneNow("Game Scene");
    runtime.RunFrames(kSettleFrames);
    return true;
}

// The star train running, the key loose with the magnet on (its catch zone off, so it pulls
// on for the whole run), and one shot fired.
bool SetEverythingMoving(Runtime& runtime) {
    SceneObject* key = runtime.FindObject("Iron Key");
    SceneObject* zone = runtime.FindObject("Catch Zone");
    auto* magnet = On<Magnet>(runtime, "Magnet");
    auto* fire = On<RoomObject>(runtime, "Fire Button");
    auto* shoot = On<CannonShoot>(runtime, "Fire Button");
    if (!key || !zone || !magnet || !fire || !shoot) return false;
    for (MoverLoop* star : runtime.FindObject("Star Rail")->GetComponentsInChildren<MoverLoop>()) {
        star->isActivated = true;
        star->activationTime = static_cast<float>(runtime.clock().time());
    }
    zone->GetComponent<Collider>()->enabled = false;
    key->SetActive(true);
    key->GetComponent<Rigidbody>()->SetKinematic(false);
    magnet->isOn = true;
    fire->boolValues["loaded"] = true;
    shoot->Execute();
    return true;
}

void BM_Room4FrameWithEverythingMoving(benchmark::State& state) {
    Runtime runtime;
    if (!OpenRoom4(runtime)) {
        state.SkipWithError("no GL window");
        return;
    }
    if (!SetEverythingMoving(runtime)) {
        state.SkipWithError("Room 4 lacks a moving part");
        return;
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runtime.Frame();
        glFinish();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
    bench::Figure("Frame time, Room 4 with every motion, the magnet and a shot at 1280x720",
                  bench::Fixed(spent.count() / static_cast<double>(state.iterations()), 2) + " ms");
}
BENCHMARK(BM_Room4FrameWithEverythingMoving)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
