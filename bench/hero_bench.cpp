// A frame of the two-spot test room (tests/data/hero) while the player drags the view, and while the hero walks.
#include <benchmark/benchmark.h>

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/screen.h"

using namespace platform;
using namespace hollowmere;

namespace {

struct TwoSpotRoom {
    Runtime rt;
    ScriptedInput input;
    RoomController* room = nullptr;
    Hero* hero = nullptr;

    TwoSpotRoom() {
        Screen::SetSize(800, 600);
        rt.clock().SetFixedStep(true);
        input.Attach();
        auto roots = SceneFile::LoadObjects(std::string(HM_ASSETS_DIR) + "/../tests/data/hero/two_spots.json", nullptr);
        room = roots.front()->GetComponent<RoomController>();
        room->Prepare();
        hero = room->hero;
        hero->isAnimating = false;
        rt.Frame();
    }
};

}  // namespace

static void BM_HeroDragFrame(benchmark::State& state) {
    TwoSpotRoom r;
    Vec2 at(400, 300);
    r.input.Press(at);
    r.rt.Frame();
    float dx = 40;
    for (auto _ : state) {
        dx = -dx;  // back and forth: the view keeps turning
        r.input.Move(at + Vec2(dx, 0));
        r.rt.Frame();
    }
}
BENCHMARK(BM_HeroDragFrame)->Unit(benchmark::kMicrosecond);

static void BM_HeroWalkFrame(benchmark::State& state) {
    TwoSpotRoom r;
    StandSpot* spots[2] = {r.room->startingSpot, r.room->object().Find("Spot B")->GetComponent<StandSpot>()};
    int next = 1, frames = 0;
    r.hero->Move(spots[next]);
    for (auto _ : state) {
        if (++frames == 120) {  // turn round before the walk eases out
            frames = 0;
            next = 1 - next;
            r.hero->Move(spots[next]);
        }
        r.rt.Frame();
    }
}
BENCHMARK(BM_HeroWalkFrame)->Unit(benchmark::kMicrosecond);
