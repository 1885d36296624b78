// A room of devices for their tests: loaded from tests/data/devices/<file>, prepared with a
// recording host, the hero released at its starting spot, fixed frames, and touches on an
// 800 x 600 screen fed through the input layer. Gestures are built in screen pixels around
// the point where an object shows through the hero's camera.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/action_recorder.h"
#include "core/hero.h"
#include "core/hero_room.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace hollowmere::testing {

class DeviceRoom {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit DeviceRoom(const std::string& file, float frameTime = platform::Clock::kFixedStep) {
        platform::Screen::SetSize(kWidth, kHeight);
        rt.clock().SetFixedStep(true, frameTime);
        input.Attach();
        ActionRecorder::Log().clear();
        SetSoundEffectPlayer([this](const std::string& name) { sounds.push_back(name); });
        auto roots = platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/devices/" + file, nullptr);
        root = roots.front();
        room = root->GetComponent<RoomController>();
        room->host = &host;
        room->Prepare();
        hero = room->hero;
        hero->isAnimating = false;  // the fade-in is over
        rt.Frame();
    }
    ~DeviceRoom() { SetSoundEffectPlayer(nullptr); }

    platform::SceneObject* Find(const std::string& path) const { return root->Find(path); }
    template <class T> T& Get(const std::string& path) const {
        platform::SceneObject* o = Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        T* c = o->GetComponent<T>();
        if (!c) throw std::runtime_error(path + " lacks the component");
        return *c;
    }

    platform::Vec2 ScreenPointOf(const std::string& path) const {
        platform::Vec3 p = hero->camera->WorldToScreenPoint(Find(path)->transform.position());
        return {p.x, p.y};
    }

    void Frame(int count = 1) { rt.RunFrames(count); }
    void Press(platform::Vec2 at) {
        input.Press(at);
        rt.Frame();
    }
    void MoveTo(platform::Vec2 at) {
        input.Move(at);
        rt.Frame();
    }
    void Release() {
        input.Release();
        rt.Frame();
    }
    void Tap(platform::Vec2 at) {
        Press(at);
        Release();
    }

    // Press at `from`, one frame per point of `path`, release unless told not to.
    void Slide(platform::Vec2 from, const std::vector<platform::Vec2>& path, bool release = true) {
        Press(from);
        for (platform::Vec2 p : path) MoveTo(p);
        if (release) Release();
    }

    // Points on a circle of `radius` pixels around `centre`, from `startDegrees` turning by
    // `sweepDegrees` (counter-clockwise positive) in `steps` frames.
    static std::vector<platform::Vec2> Arc(platform::Vec2 centre, float radius, float startDegrees, float sweepDegrees,
                                           int steps) {
        std::vector<platform::Vec2> points;
        for (int i = 0; i <= steps; ++i) {
            float a = glm::radians(startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps));
            points.push_back(centre + radius * platform::Vec2(std::cos(a), std::sin(a)));
        }
        return points;
    }
    // Press on the first point of the arc, follow the rest, release unless told not to.
    void TurnAround(const std::string& path, float sweepDegrees, int steps, bool release = true,
                    float radius = 45, float startDegrees = 0) {
        std::vector<platform::Vec2> arc = Arc(ScreenPointOf(path), radius, startDegrees, sweepDegrees, steps);
        platform::Vec2 first = arc.front();
        arc.erase(arc.begin());
        Slide(first, arc, release);
    }

    int Runs(const std::string& label) const {
        int n = 0;
        for (const std::string& l : ActionRecorder::Log()) n += l == label;
        return n;
    }

    platform::Runtime rt;
    platform::ScriptedInput input;
    RecordingHost host;
    std::vector<std::string> sounds;
    platform::SceneObject* root = nullptr;
    RoomController* room = nullptr;
    Hero* hero = nullptr;
};

}  // namespace hollowmere::testing
