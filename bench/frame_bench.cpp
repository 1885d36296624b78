// One frame of a scene of 1,000 objects, each with an update, and 100 running routines.
#include <benchmark/benchmark.h>

#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

using namespace platform;

namespace {

class Spinner : public Component {
public:
    void Update() override { transform().Rotate({0, 90 * Time::deltaTime(), 0}); }
    // Never finishes: it suspends once a frame, so each started routine costs one resume in every
    // frame measured.
    Routine Bob() {
        for (;;) {
            transform().localPosition.y += 0.01f;
            co_await NextFrame{};
        }
    }
};

}  // namespace

REGISTER_COMPONENT(Spinner, Component);

static void BM_FrameOfThousandObjects(benchmark::State& state) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(rt.CreateObject("Spinner")->AddComponent<Spinner>());
    // The routines go to the first 100 of the same objects, which therefore both turn in Update
    // and rise in Bob.
    for (int i = 0; i < 100; ++i) spinners[static_cast<size_t>(i)]->StartRoutine(spinners[static_cast<size_t>(i)]->Bob());
    // One frame runs untimed, so work done only in the first frame stays out of the measurement.
    rt.Frame();
    for (auto _ : state) rt.Frame();
    state.counters["objects"] = 1000;
    state.counters["routines"] = static_cast<double>(rt.routines().count());
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);
