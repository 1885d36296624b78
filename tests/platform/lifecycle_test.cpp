// Component hooks and the order of a frame, with real objects and the fixed-step clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace {

// Each entry reads "label:hook", in the order the hooks ran. Tests compare the whole list, so an
// extra, missing or reordered call fails them.
std::vector<std::string> gLog;

class Recorder : public Component {
public:
    std::string label = "r";
    void OnCreate() override { gLog.push_back(label + ":create"); }
    void OnEnable() override { gLog.push_back(label + ":enable"); }
    void OnFirstFrame() override { gLog.push_back(label + ":first"); }
    void Update() override {
        gLog.push_back(label + ":update");
        // The flag is cleared before the routine starts, so one setting gives one routine; left
        // set, every later Update would start another.
        if (startRoutineOnUpdate) {
            startRoutineOnUpdate = false;
            StartRoutine(Tick());
        }
    }
    void OnDisable() override { gLog.push_back(label + ":disable"); }
    void OnDestroy() override { gLog.push_back(label + ":destroy"); }
    bool startRoutineOnUpdate = false;
    Routine Tick() {
        gLog.push_back(label + ":routine-start");
        // The part above this runs inside StartRoutine, in the same frame as the Update that
        // called it. The rest waits for the next frame and is lost if the object is deactivated
        // first.
        co_await NextFrame{};
        gLog.push_back(label + ":routine-resumed");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is global and outlives each fixture, so entries from an earlier test would
        // otherwise appear in this one.
        gLog.clear();
        rt.clock().SetFixedStep(true);
    }
    Runtime rt;
};

}  // namespace

// Registration lets a scene document create a Recorder by its type name and set its label. The
// routine flag is not listed, so tests set it from code.
REGISTER_COMPONENT(Recorder, Component, FIELD(label));

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    SceneObject* o = rt.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    // AddComponent has already run OnCreate and OnEnable by now, but no Update has run, so the
    // first frame still sees the flag.
    r->startRoutineOnUpdate = true;
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:create", "r:enable"}));
    rt.Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:create", "r:enable", "r:first", "r:update", "r:routine-start"}));
    gLog.clear();
    rt.Frame();
    // OnFirstFrame does not come back in the second frame, and the waiting routine resumes after
    // Update, not before it.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:update", "r:routine-resumed"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    SceneObject* parent = rt.CreateObject("Parent");
    SceneObject* child = rt.CreateObject("Child", &parent->transform);
    // The child's own active flag is untouched; the inactive parent alone holds back its hooks,
    // OnCreate included.
    parent->SetActive(false);
    child->AddComponent<Recorder>();
    rt.Frame();
    EXPECT_TRUE(gLog.empty());
    parent->SetActive(true);
    // Both hooks run inside SetActive itself, before another frame is asked for.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:create", "r:enable"}));
    rt.Frame();
    EXPECT_EQ(gLog.back(), "r:update");
}

TEST_F(LifecycleTest, DeactivatingStopsUpdatesAndRoutinesAndCreateRunsOnce) {
    SceneObject* o = rt.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    rt.Frame();
    // The first frame used up the one-time hooks. This second one leaves a routine waiting at
    // NextFrame, so the deactivation below has something to stop.
    r->startRoutineOnUpdate = true;
    rt.Frame();
    gLog.clear();
    o->SetActive(false);
    rt.RunFrames(3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:disable"}));
    EXPECT_EQ(rt.routines().count(), 0u);
    gLog.clear();
    o->SetActive(true);
    rt.Frame();
    // Reactivating repeats OnEnable but neither OnCreate nor OnFirstFrame, and the stopped routine
    // does not pick up where it left off.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:enable", "r:update"}));
}

TEST_F(LifecycleTest, DestroyRemovesAtEndOfFrame) {
    SceneObject* o = rt.CreateObject("A");
    o->AddComponent<Recorder>();
    rt.Frame();
    gLog.clear();
    rt.Destroy(o);
    // OnDisable runs within Destroy, while OnDestroy waits for the frame. That frame runs no
    // Update for the object.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:disable"}));
    rt.Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:disable", "r:destroy"}));
    EXPECT_EQ(rt.FindObject("A"), nullptr);
}

TEST_F(LifecycleTest, LoadedSceneRunsCreationAfterAllReferencesResolve) {
    Json doc = Json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
         "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]},
        {"name": "C", "active": false, "components": [{"type": "Recorder", "label": "c"}]}
    ]})");
    SceneFile::LoadDocument(doc, "lifecycle", nullptr);
    // Each object is created and enabled before its child is reached. C is inactive and logs
    // nothing. The labels come from the document, so fields are filled in before OnCreate.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
}

namespace {

// Destroys its own object when it is switched off, as a self-removing effect would.
class DestroyOnDisable : public Component {
public:
    void OnDisable() override {
        gLog.push_back("self:disable");
        // When Destroy is what caused this OnDisable, this is a nested second Destroy of the same
        // object.
        Runtime::Get().Destroy(&object());
    }
    void OnDestroy() override { gLog.push_back("self:destroy"); }
};

// Adds a Recorder to its own object from inside OnEnable.
class AddsRecorderOnEnable : public Component {
public:
    void OnEnable() override {
        // Without this guard each later enabling would add one more Recorder.
        if (!added) {
            added = true;
            object().AddComponent<Recorder>()->label = "added";
        }
    }
    bool added = false;
};

}  // namespace

TEST_F(LifecycleTest, DestroyCalledFromOnDisableRunsEachHookOnce) {
    SceneObject* o = rt.CreateObject("A");
    o->AddComponent<DestroyOnDisable>();
    o->AddComponent<Recorder>();
    rt.Frame();
    gLog.clear();
    rt.Destroy(o);
    rt.Frame();
    // The nested Destroy adds no second round of hooks. All components are disabled before the
    // first is destroyed, both in the order they were added.
    EXPECT_EQ(gLog, (std::vector<std::string>{"self:disable", "r:disable", "self:destroy", "r:destroy"}));
    EXPECT_EQ(rt.FindObject("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedInsideAnotherOnEnableIsEnabledOnce) {
    SceneObject* o = rt.CreateObject("A");
    // Deactivating first makes OnEnable run from SetActive below, so the Recorder joins the object
    // while that call is still enabling its components.
    o->SetActive(false);
    o->AddComponent<AddsRecorderOnEnable>();
    o->SetActive(true);
    // The label is set after AddComponent returns, so the hooks it ran log the default.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r:create", "r:enable"}));
    rt.Frame();
    EXPECT_EQ(gLog.back(), "added:update");
}
