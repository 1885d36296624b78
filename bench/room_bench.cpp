// One frame of the game scene with Room 1 (all updates, routines and physics; no window, so
// nothing is drawn) while the hero walks back and forth between two spots.
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/app/screen.h"

using namespace platform;
using namespace hollowmere;

static void BM_Room1WalkFrame(benchmark::State& state) {
    Runtime rt;
    Screen::SetSize(1280, 720);
    rt.clock().SetFixedStep(true);
    GameManager::level = 1;
    GameManager::isLoad = false;
    rt.LoadSceneNow("Game Scene");
    rt.Frame();  // start-up: the room, the hero, the panels
    GameManager* game = rt.FindInstance<GameManager>();
    Hero* hero = game->hero();
    StandSpot* spots[2] = {hero->curSpot, rt.FindObject("Door Spot")->GetComponent<StandSpot>()};
    int next = 1, frames = 0;
    hero->Move(spots[next]);
    for (auto _ : state) {
        if (++frames == 120) {  // turn round before the walk eases out
            frames = 0;
            next = 1 - next;
            hero->Move(spots[next]);
        }
        rt.Frame();
    }
    state.counters["objects"] = static_cast<double>(rt.objects().size());
}
BENCHMARK(BM_Room1WalkFrame)->Unit(benchmark::kMicrosecond);
