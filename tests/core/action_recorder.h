// Test helpers for action chains: an action that notes each run in a shared log and
// continues its chain, a room object that notes its resets there, and the loading of
// fixture rooms from tests/data/actions.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace hollowmere::testing {

class ActionRecorder : public ObjectAction {
public:
    std::string label = "step";
    int runs = 0;
    uint64_t firstRunFrame = 0;  // frame count at the first run, 0 before it

    // Labels of every run of every recorder, in order; tests clear it.
    static std::vector<std::string>& Log();

protected:
    void DoAction() override;
};

class ResetRecorder : public RoomObject {
public:
    std::string label = "device";
    void Reset() override { ActionRecorder::Log().push_back(label + " reset"); }
};

// Builds tests/data/actions/<file> into the running scene.
void LoadActionFixture(const std::string& file);

// The named object, failing the test when it is missing.
platform::SceneObject& ObjectNamed(const std::string& name);

template <class T> T& ComponentOn(const std::string& objectName) {
    T* c = ObjectNamed(objectName).GetComponent<T>();
    if (!c) throw std::runtime_error(objectName + " lacks the component");
    return *c;
}

// Steps fixed frames until the recorder has run, at most maxFrames; returns frames stepped.
int FramesUntilRun(platform::Runtime& rt, const ActionRecorder& recorder, int maxFrames);

}  // namespace hollowmere::testing
