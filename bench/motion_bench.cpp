// A frame of a busy room: 200 objects easing back and forth along three-pose paths, and
// the list checkers answering ten records each.
#include <benchmark/benchmark.h>

#include "core/interactable.h"
#include "core/move_object.h"
#include "core/value_checkers.h"
#include "platform/scene/runtime.h"

using namespace hollowmere;
using platform::Runtime;
using platform::Vec3;

namespace {

// One object's two paths; `opening` names the path that runs next, not the one now in motion.
struct Swinger {
    MoveObject* open = nullptr;
    MoveObject* close = nullptr;
    bool opening = true;
};

// Adds one 0.6-long path of three poses: raised, then aside and half turned, then aside and fully
// turned. `sign` mirrors it, so -1 ends at x = -1 with a turn of -90 degrees about y.
MoveObject* AddPath(platform::SceneObject& o, float sign) {
    auto* move = o.AddComponent<MoveObject>();
    move->time = 0.6f;
    move->targetTransformsStruct = {{Vec3(0, sign, 0), Vec3(0, 0, 0)},
                                    {Vec3(sign, sign, 0), Vec3(0, 45 * sign, 0)},
                                    {Vec3(sign, 0, 0), Vec3(0, 90 * sign, 0)}};
    return move;
}

}  // namespace

static void BM_FrameOfSwingingObjects(benchmark::State& state) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    std::vector<Swinger> swingers(200);
    for (Swinger& s : swingers) {
        platform::SceneObject* o = rt.CreateObject("Swinger");
        s.open = AddPath(*o, 1);
        s.close = AddPath(*o, -1);
    }
    // One frame passes before timing starts, so first-frame work stays out of the figure.
    rt.Frame();
    for (auto _ : state) {
        for (Swinger& s : swingers) {
            // Both paths belong to the same object, so a new one starts only when neither is
            // running; otherwise two motions would overlap on it.
            if (s.open->isAnimating() || s.close->isAnimating()) continue;
            (s.opening ? s.open : s.close)->Execute();
            // Flipped as soon as a path starts, so the next idle frame picks the opposite one.
            s.opening = !s.opening;
        }
        rt.Frame();
    }
    state.counters["motions"] = static_cast<double>(rt.routines().count());
}
BENCHMARK(BM_FrameOfSwingingObjects)->Unit(benchmark::kMicrosecond);

static void BM_CheckTenIntRecords(benchmark::State& state) {
    Runtime rt;
    auto* device = rt.CreateObject("Device")->AddComponent<RoomObject>();
    for (int i = 0; i < 10; ++i) device->intValues["key" + std::to_string(i)] = i;
    auto* checker = rt.CreateObject("Checker")->AddComponent<IntChecker>();
    checker->isAnd = true;
    // Expected numbers equal the stored ones, for example "key3" holds 3 and is listed with 3, so
    // the records give an equality test no mismatch.
    for (int i = 0; i < 10; ++i) checker->intCheckersStruct.push_back({device, "key" + std::to_string(i), i});
    for (auto _ : state) benchmark::DoNotOptimize(checker->Check());
}
BENCHMARK(BM_CheckTenIntRecords);
