// Costs of physics as a room uses it: a tap's ray cast among many still colliders, the same
// when every collider moved since the last cast, and a physics step with a few bodies falling.
// Each ray cast first copies the scene's transforms into Bullet, so that copy is in every number.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/runtime.h"

using namespace platform;

namespace {

// A wall of boxes in the plane z = 10, one per unit, as many as asked for.
std::vector<SceneObject*> BuildWall(Runtime& rt, int count) {
    std::vector<SceneObject*> boxes;
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = rt.CreateObject("Box");
        o->transform.localPosition = {float(i % side) - side / 2.0f, float(i / side) - side / 2.0f, 10};
        o->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
        boxes.push_back(o);
    }
    return boxes;
}

void BM_RaycastAmongStillColliders(benchmark::State& state) {
    Runtime rt;
    BuildWall(rt, int(state.range(0)));
    RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{0.1f, 0.1f, 0}, {0, 0, 1}}, hit));
}
BENCHMARK(BM_RaycastAmongStillColliders)->Arg(100)->Arg(1000);

void BM_RaycastAfterEveryColliderMoved(benchmark::State& state) {
    Runtime rt;
    auto boxes = BuildWall(rt, int(state.range(0)));
    RaycastHit hit;
    float shift = 0;
    for (auto _ : state) {
        shift = shift > 0 ? 0 : 0.01f;
        for (SceneObject* o : boxes) o->transform.localPosition.z = 10 + shift;
        benchmark::DoNotOptimize(Physics::Raycast({{0.1f, 0.1f, 0}, {0, 0, 1}}, hit));
    }
}
BENCHMARK(BM_RaycastAfterEveryColliderMoved)->Arg(100)->Arg(1000);

void BM_StepWithFallingBodies(benchmark::State& state) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    BuildWall(rt, 1000);
    std::vector<SceneObject*> bodies;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* o = rt.CreateObject("Body");
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Rigidbody>();
        bodies.push_back(o);
    }
    int frame = 0;
    for (auto _ : state) {
        // Lift them back now and then so they keep falling instead of sleeping.
        if (frame++ % 60 == 0)
            for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->transform.localPosition = {float(i), 50, 0};
        rt.Frame();
    }
}
BENCHMARK(BM_StepWithFallingBodies)->Arg(10)->Arg(50);

}  // namespace
