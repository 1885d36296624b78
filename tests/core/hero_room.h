// A two-spot room for the hero's tests: loaded from tests/data/hero, prepared with a host that
// records what the hero asks of the HUD, with the fixed-step clock, scripted touches on an
// 800 x 600 screen and a recorder for named sounds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/room_host.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/screen.h"

namespace hollowmere::testing {

struct RecordingHost : RoomHost {
    int levelNumber = 1;
    int enables = 0;
    int disables = 0;
    std::vector<bool> rotatableCalls;
    std::vector<int> completedLevels;

    int level() const override { return levelNumber; }
    void EnableHud() override { ++enables; }
    void DisableHud() override { ++disables; }
    void SetHudRotatable(bool dragging) override { rotatableCalls.push_back(dragging); }
    void LevelCompleted(int level) override { completedLevels.push_back(level); }
};

class HeroRoomTest : public ::testing::Test {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

protected:
    void SetUp() override {
        platform::Screen::SetSize(kWidth, kHeight);
        rt.clock().SetFixedStep(true);
        input.Attach();
        SetSoundEffectPlayer([this](const std::string& name) { sounds.push_back(name); });
        auto roots = platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/hero/two_spots.json", nullptr);
        roomObject = roots.front();
        room = roomObject->GetComponent<RoomController>();
        room->host = &host;
        spotA = Find("Spot A")->GetComponent<StandSpot>();
        spotB = Find("Spot B")->GetComponent<StandSpot>();
        room->Prepare();
        hero = room->hero;
        hero->isAnimating = false;  // the fade-in is over
        rt.Frame();
    }

    void TearDown() override { SetSoundEffectPlayer(nullptr); }

    platform::SceneObject* Find(const std::string& path) const { return roomObject->Find(path); }
    template <class T> T* Action(const std::string& name) const { return Find("Actions/" + name)->GetComponent<T>(); }

    // Where a world point shows on the screen, seen from the hero's camera.
    platform::Vec2 ScreenPointOf(platform::Vec3 world) const {
        platform::Vec3 p = hero->camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    platform::Vec2 ScreenPointOf(const std::string& path) const {
        return ScreenPointOf(Find(path)->transform.position());
    }

    // Press, then release a frame later, at one place.
    void Tap(platform::Vec2 at) {
        input.Press(at);
        rt.Frame();
        input.Release();
        rt.Frame();
    }

    // Frames until the hero lets the player act again; -1 if it is still moving after `limit`.
    int FramesUntilStill(int limit = 1000) {
        for (int frames = 1; frames <= limit; ++frames) {
            rt.Frame();
            if (!hero->isMoving) return frames;
        }
        return -1;
    }

    float Heading() const { return hero->transform().eulerAngles().y; }

    platform::Runtime rt;
    platform::ScriptedInput input;
    RecordingHost host;
    std::vector<std::string> sounds;
    platform::SceneObject* roomObject = nullptr;
    RoomController* room = nullptr;
    Hero* hero = nullptr;
    StandSpot* spotA = nullptr;
    StandSpot* spotB = nullptr;
};

// Frames an eased walk or look of `time` seconds needs, at 60 frames a second, to come within
// 30% of a distance it started from: each frame closes the share i = frames / (60 * time).
inline int ArrivalFrames(float time, double share = 0.3) {
    double remaining = 1;
    for (int k = 1;; ++k) {
        remaining *= 1 - k / (60.0 * time);
        if (remaining <= share) return k;
    }
}

}  // namespace hollowmere::testing
