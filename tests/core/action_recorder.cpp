// Shared by the action and checker tests.
#include "action_recorder.h"

#include <stdexcept>

#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_file.h"

namespace hollowmere::testing {

// Gives action tests a shared, ordered record of what ran. Each ActionRecorder run appends its
// label to one static log and then continues its chain; ResetRecorder writes to the same log. The
// log outlives a single test's scene, so it has to be cleared before each use.
std::vector<std::string>& ActionRecorder::Log() {
    static std::vector<std::string> log;
    return log;
}

void ActionRecorder::DoAction() {
    // Only the run that finds the counter at 0 stores the frame; later runs leave it alone.
    if (runs++ == 0) firstRunFrame = platform::Time::frameCount();
    Log().push_back(label);
    NextAction();
}

REGISTER_COMPONENT(ActionRecorder, ObjectAction, FIELD(label));
REGISTER_COMPONENT(ResetRecorder, RoomObject, FIELD(label));

void LoadActionFixture(const std::string& file) {
    platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/actions/" + file, nullptr);
}

platform::SceneObject& ObjectNamed(const std::string& name) {
    platform::SceneObject* o = platform::Runtime::Get().FindObject(name);
    if (!o) throw std::runtime_error("no object named " + name);
    return *o;
}

int FramesUntilRun(platform::Runtime& rt, const ActionRecorder& recorder, int maxFrames) {
    int frames = 0;
    // A recorder that has already run gives 0. A result of maxFrames can mean a run on the last
    // frame or none, so check runs to tell them apart.
    while (recorder.runs == 0 && frames < maxFrames) {
        rt.Frame();
        ++frames;
    }
    return frames;
}

}  // namespace hollowmere::testing
