// The runtime owns every scene object and runs the frame. One frame, in this order:
//   1. input            4. routines resumed           7. after-draw (EndOfFrame routines, callbacks)
//   2. first-frame hooks 5. physics step and triggers 8. deferred destroys, then a pending scene change
//   3. updates          6. drawing
// Subsystems (input, physics, drawing, audio) plug into the phases without the runtime
// knowing them. There is one runtime per process (tests make a fresh one per case).
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace platform {

// A part of the platform with work in the frame's phases.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void BeginFrame() {}          // phase 1
    virtual void PhysicsStep(float) {}    // phase 5
    virtual void Draw() {}                // phase 6
    virtual void AfterDraw() {}           // phase 7
    virtual void BeforeSceneChange() {}   // old scene about to be destroyed
};

// A scene load in progress; isDone turns true in the frame the new scene is in place.
struct SceneLoad {
    std::string name;
    bool isDone = false;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    // --- the frame ---
    void Frame();
    void RunFrames(int count) { for (int i = 0; i < count; ++i) Frame(); }
    Clock& clock() { return clock_; }
    // How long the last frame took on the wall clock, in seconds: its logic (input, hooks,
    // updates, routines and physics) and the whole of it (drawing and the swap included).
    struct FrameTimes {
        double logic = 0;
        double whole = 0;
    };
    const FrameTimes& lastFrameTimes() const { return times_; }
    RoutineScheduler& routines() { return routines_; }
    void AddAfterDrawCallback(std::function<void()> callback);

    // --- subsystems, created on first use, in that order in the phases ---
    template <class T> T& system() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        systemIndex_[typeid(T)] = owned.get();
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <class T> T* findSystem() {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- objects ---
    SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Removed at the end of the frame; deactivated at once.
    void Destroy(SceneObject* object);
    void MarkPersistent(SceneObject* object);
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::vector<SceneObject*> RootObjects() const;
    SceneObject* FindObject(const std::string& name) const;  // tools and tests only

    // The single active instance of a component type, or null.
    template <class T> T* FindInstance() const {
        for (Component* c : live_)
            if (c && c->object().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    // --- scenes and prefabs (named by resource paths under assets/) ---
    // Loads at once, replacing every object that is not persistent. Bad data exits. Only
    // between frames (start-up, tests); during a frame use LoadScene.
    void LoadSceneNow(const std::string& sceneName);
    // Takes effect at the end of this frame.
    void LoadScene(const std::string& sceneName);
    // Spread over frames; poll isDone.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& sceneName);
    const std::string& sceneName() const { return sceneName_; }
    // Creates a copy of a prefab file's root; references inside point inside the copy.
    SceneObject* Instantiate(const std::string& prefabPath, Transform* parent = nullptr);
    // Copies a live object and its children, field by field, remapping inner references.
    SceneObject* Clone(const SceneObject& original, Transform* parent = nullptr);

    // While > 0, activation hooks are held back (a file is being loaded).
    void HoldActivation() { ++activationHold_; }
    void ReleaseActivation(const std::vector<SceneObject*>& roots);
    bool activationHeld() const { return activationHold_ > 0; }

private:
    friend class SceneObject;
    void RegisterComponent(Component* c) { live_.push_back(c); }
    void RunFirstFrameHooks();
    void RunUpdates();
    void DestroyPending();
    void DestroyNow(SceneObject* object);
    void ApplyPendingScene();
    void ReplaceScene(const std::string& sceneName);
    void CompactLive();

    Clock clock_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Subsystem>> systems_;
    std::unordered_map<std::type_index, Subsystem*> systemIndex_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> live_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<std::function<void()>> afterDraw_;
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    FrameTimes times_;
    int activationHold_ = 0;
    bool liveDirty_ = false;
};

// A content error: names the file, the object and the field. Loading code throws it;
// the runtime reports it once and exits with status 2.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void ExitWithContentError(const ContentError& error);

}  // namespace platform
