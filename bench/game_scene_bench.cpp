// The game scene drawn at 1280x720: draw calls of each room (its first view and its busiest), heap allocations of each room's
// frames in which nothing but its ambient life moves, and the frame time of Room 1. Headless on SDL's offscreen driver.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/stand_spot.h"
#include "counting_allocator.h"
#include "figures.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

using namespace platform;
using namespace hollowmere;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSettleFrames = 120;  // the fade-in and every opening motion are over
constexpr int kIdleFrames = 200;

// The rooms that exist, by number.
std::vector<int> Rooms() {
    std::vector<int> rooms;
    for (int n = 1; n <= 20; ++n)
        if (std::filesystem::exists(std::string(HM_ASSETS_DIR) + "/" + GameManager::RoomTemplatePath(n) + ".json"))
            rooms.push_back(n);
    return rooms;
}

// A runtime with the window open and the game scene on `room`, settled.
bool OpenRoom(Runtime& runtime, int room) {
    runtime.clock().SetFixedStep(true);
    if (!Window::Open(kWidth, kHeight, "game scene bench")) return false;
    GameManager::level = room;
    GameManager::isLoad = false;
    runtime.LoadSceneNow("Game Scene");
    runtime.RunFrames(kSettleFrames);
    return true;
}

// The most draw calls of any view the player can have without working a device: every stand
// spot, and on a spot that turns, headings a twelfth of a turn apart across its range.
struct WorstView {
    int calls = 0;
    std::string where;
};

int CallsAfterSettling(Runtime& runtime) {
    runtime.RunFrames(3);  // still things are batched from the second frame on
    return Renderer::Get().stats().drawCalls;
}

void Consider(WorstView& worst, int calls, const std::string& where) {
    if (calls <= worst.calls) return;
    worst.calls = calls;
    worst.where = where;
}

WorstView WorstViewOf(Runtime& runtime) {
    WorstView worst;
    auto* manager = runtime.FindInstance<GameManager>();
    Hero* hero = manager ? manager->hero() : nullptr;
    if (!hero) return worst;
    std::vector<StandSpot*> spots;
    for (const auto& object : runtime.objects())
        if (StandSpot* spot = object->GetComponent<StandSpot>(); spot && spot->point) spots.push_back(spot);
    for (StandSpot* spot : spots) {
        hero->Move(spot, 0.01f);
        for (int i = 0; i < 60 && hero->isMoving; ++i) runtime.Frame();
        Consider(worst, CallsAfterSettling(runtime), spot->object().name);
        if (!spot->isRotatable) continue;
        float from = spot->minYAngle, span = spot->maxYAngle - spot->minYAngle;
        if (span <= 0) span += 360;
        for (float step = 0; step <= span; step += 30) {
            Vec3 e = hero->transform().eulerAngles();
            hero->transform().SetEulerAngles(Vec3(e.x, from + step, e.z));
            Consider(worst, CallsAfterSettling(runtime),
                     spot->object().name + " facing " + std::to_string(static_cast<int>(platform::WrapDegrees(from + step))));
        }
    }
    return worst;
}

void BM_GameSceneDrawCalls(benchmark::State& state) {
    int largestRoom = 0, largestCalls = 0;
    size_t largestObjects = 0;
    for (auto _ : state) {
        for (int room : Rooms()) {
            Runtime runtime;
            if (!OpenRoom(runtime, room)) {
                state.SkipWithError("no GL window");
                return;
            }
            int calls = Renderer::Get().stats().drawCalls;
            state.counters["room" + std::to_string(room) + "DrawCalls"] = calls;
            if (room == 1) bench::Figure("Draw calls a frame, Room 1", std::to_string(calls));
            if (runtime.objects().size() > largestObjects) {
                largestObjects = runtime.objects().size();
                largestRoom = room;
                largestCalls = calls;
            }
            WorstView worst = WorstViewOf(runtime);
            state.counters["room" + std::to_string(room) + "WorstView"] = worst.calls;
            bench::Figure("Draw calls a frame, Room " + std::to_string(room) + "'s busiest view",
                          std::to_string(worst.calls) + " (at " + worst.where + ")");
        }
    }
    bench::Figure("Draw calls a frame, largest room",
           std::to_string(largestCalls) + " (Room " + std::to_string(largestRoom) + ", " +
               std::to_string(largestObjects) + " objects)");
}
BENCHMARK(BM_GameSceneDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleFrameAllocations(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    Runtime runtime;
    if (!OpenRoom(runtime, room)) {
        state.SkipWithError("no GL window");
        return;
    }
    bench::AllocationCount used;
    for (auto _ : state) {
        bench::AllocationCount before = bench::Allocations();
        runtime.RunFrames(kIdleFrames);
        glFinish();
        used = bench::Allocations() - before;
    }
    double game = static_cast<double>(used.cppNew) / kIdleFrames;
    double total = static_cast<double>(used.total) / kIdleFrames;
    state.counters["gameAllocsPerFrame"] = game;
    state.counters["totalAllocsPerFrame"] = total;
    bench::Figure("Allocations an idle frame, Room " + std::to_string(room),
           "game code " + bench::Fixed(game, 1) + ", total " + bench::Fixed(total, 1) + " (over " +
               std::to_string(kIdleFrames) + " frames)");
}
BENCHMARK(BM_IdleFrameAllocations)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int room : Rooms()) b->Arg(room);
    });

// The whole frame: input, updates, routines, physics, drawing and the swap.
void BM_Room1Frame(benchmark::State& state) {
    Runtime runtime;
    if (!OpenRoom(runtime, 1)) {
        state.SkipWithError("no GL window");
        return;
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runtime.Frame();
        glFinish();  // the frame's GL work belongs to the frame
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
    bench::Figure("Frame time, Room 1 at 1280x720",
                  bench::Fixed(spent.count() / static_cast<double>(state.iterations()), 2) + " ms");
}
BENCHMARK(BM_Room1Frame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
