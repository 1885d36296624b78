// The frame loop and object ownership; the phase order is documented in runtime.h.
#include "platform/scene/runtime.h"

#include <SDL_timer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_file.h"

namespace platform {

namespace {
// Drives the game frame by frame and owns its scene objects. Frame sets the clocks, then runs
// first-frame hooks, updates, due routines, physics and drawing; end-of-frame routines and
// callbacks follow. Deletions, scene changes and the clean-up of the live list come last, so
// objects passed to Destroy stay allocated through the earlier phases. Systems and components
// reach the single instance through Runtime::Get. Content errors caught here end the process.
Runtime* gRuntime = nullptr;

double RealSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

Runtime::Runtime() {
    if (gRuntime) {
        std::fprintf(stderr, "[hollowmere] a second runtime was created\n");
        std::abort();
    }
    gRuntime = this;
}

Runtime::~Runtime() {
    // Routines stop first, while their owners still exist. The OnDestroy hooks then run with the
    // objects still allocated, and gRuntime is cleared last so that they can call Get().
    routines_.StopEverything();
    for (auto& o : objects_)
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    objects_.clear();
    systems_.clear();
    gRuntime = nullptr;
}

// Dereferences without a check, so a Runtime must exist; Exists() tells.
Runtime& Runtime::Get() { return *gRuntime; }
bool Runtime::Exists() { return gRuntime != nullptr; }

void Runtime::Frame() {
    const double start = RealSeconds();
    clock_.BeginFrame(start);
    // Set before any hook runs, so a routine started in an update of frame 10 that awaits
    // NextFrame gets wakeFrame 11 and is not resumed by ResumeDue later in frame 10.
    routines_.now = clock_.time();
    routines_.frame = clock_.frameCount();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    RunFirstFrameHooks();
    RunUpdates();
    routines_.ResumeDue(clock_.time(), clock_.frameCount());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(clock_.deltaTime());
    times_.logic = RealSeconds() - start;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterDraw();
    routines_.ResumeEndOfFrame();
    // Taken out before running, so a callback that adds another one leaves it for the next frame.
    auto callbacks = std::move(afterDraw_);
    afterDraw_.clear();
    for (auto& cb : callbacks) cb();
    DestroyPending();
    ApplyPendingScene();
    CompactLive();
    times_.whole = RealSeconds() - start;
}

void Runtime::AddAfterDrawCallback(std::function<void()> callback) { afterDraw_.push_back(std::move(callback)); }

// Components created during these passes wait for the next frame (size taken up front).
void Runtime::RunFirstFrameHooks() {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // A null is the gap left by a destroyed component. One that is inactive now gets its hook
        // in the first frame that finds it active.
        if (c && c->created_ && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->OnFirstFrame();
        }
    }
}

void Runtime::RunUpdates() {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // The started_ test keeps Update from running before OnFirstFrame, for example on a
        // component created by another's first-frame hook in this same frame.
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Runtime::CompactLive() {
    if (!liveDirty_) return;
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    liveDirty_ = false;
}

SceneObject* Runtime::CreateObject(const std::string& name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(name));
    SceneObject* o = objects_.back().get();
    if (parent) o->transform.SetParent(parent, false);
    return o;
}

void Runtime::Destroy(SceneObject* object) {
    // Marking covers the whole subtree, so destroying a child after its parent stops here and does
    // not queue it a second time.
    if (!object || object->destroyed_) return;
    // Marked before the disable hooks run, so a hook that destroys the object again (or
    // asks whether it is active) sees it already on its way out.
    bool was = object->activeInHierarchy();
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->destroyed_ = true;
        for (Transform* child : o->transform.children()) mark(&child->object());
    };
    mark(object);
    pendingDestroy_.push_back(object);
    if (was) object->PropagateActivation(false);
}

void Runtime::DestroyPending() {
    // Work on a local list: an object that an OnDestroy hook passes to Destroy is queued for the
    // next call.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (SceneObject* o : pending) DestroyNow(o);
}

// Deletes an object and its subtree now. Hooks see the object already inactive.
void Runtime::DestroyNow(SceneObject* object) {
    std::vector<SceneObject*> doomed;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        doomed.push_back(o);
        for (Transform* child : o->transform.children()) collect(&child->object());
    };
    // Lists parents before children; for A holding B holding C this gives A, B, C, and the reverse
    // walk below deletes C, B, A.
    collect(object);
    for (SceneObject* o : doomed) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            // Ends the component's routines before its OnDestroy, while the component their locals
            // may refer to is still there.
            routines_.StopAll(c.get());
            if (!c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            // Leaves a gap and does not erase, because RunFirstFrameHooks and RunUpdates may be
            // walking live_ by position. CompactLive removes the gaps at the end of the frame.
            std::replace(live_.begin(), live_.end(), c.get(), static_cast<Component*>(nullptr));
            liveDirty_ = true;
        }
    }
    // Only the top object needs detaching, since everything below it goes too. A parent that stays
    // would otherwise keep a pointer to a deleted transform.
    if (object->transform.parent()) {
        auto& siblings = object->transform.parent()->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform), siblings.end());
        object->transform.parent_ = nullptr;
    }
    // Delete leaves first so no child outlives its parent's transform.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        SceneObject* o = *it;
        auto pos = std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        if (pos != objects_.end()) objects_.erase(pos);
    }
}

void Runtime::MarkPersistent(SceneObject* object) {
    SceneObject* root = object;
    while (root->transform.parent()) root = &root->transform.parent()->object();
    // The flag goes on the root because ReplaceScene looks at roots alone; the whole tree is kept
    // with it.
    root->persistent_ = true;
}

std::vector<SceneObject*> Runtime::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (!o->transform.parent() && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

SceneObject* Runtime::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroyed_) return o.get();
    return nullptr;
}

void Runtime::ReleaseActivation(const std::vector<SceneObject*>& roots) {
    // Holds nest: with the count at 2, the inner release brings it to 1 and returns, and the outer
    // one reaches 0 and activates the roots it was given.
    if (--activationHold_ > 0) return;
    for (SceneObject* root : roots)
        if (root->activeInHierarchy()) root->PropagateActivation(true);
}

void Runtime::ReplaceScene(const std::string& sceneName) {
    std::string file;
    try {
        // The path is worked out before anything is torn down, so a refused name exits with the
        // old scene untouched.
        file = Resources::ScenePath(sceneName);
    } catch (const ContentError& e) {
        ExitWithContentError(e);
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeSceneChange();
    // RootObjects returns its own list, so deleting objects from objects_ does not disturb this
    // loop.
    for (SceneObject* root : RootObjects())
        if (!root->persistent_) DestroyNow(root);
    sceneName_ = sceneName;  // the live list keeps its gaps until the frame's end
    try {
        SceneFile::LoadObjects(file, nullptr);
    } catch (const ContentError& e) {
        ExitWithContentError(e);
    }
}

void Runtime::LoadSceneNow(const std::string& sceneName) { ReplaceScene(sceneName); }

// Only notes the name; a later call in the same frame replaces it.
void Runtime::LoadScene(const std::string& sceneName) { pendingScene_ = sceneName; }

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& sceneName) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = sceneName;
    return pendingLoad_;
}

// A plain change happens at the end of the frame that asked for it; a background load
// reads its file at the end of that frame and lands at the end of the next one.
void Runtime::ApplyPendingScene() {
    if (!pendingScene_.empty()) {
        // Cleared before the change, so a LoadScene called while the new scene loads is kept for
        // the next frame. A pending background load waits, because a plain change returns first.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        ReplaceScene(name);
        return;
    }
    if (pendingLoad_) {
        std::string file;
        try {
            file = Resources::ScenePath(pendingLoad_->name);
            // Asked for in frame 10, an uncached file is read at the end of 10 and the scene
            // replaced at the end of 11. A file already cached lands at the end of 10.
            if (!SceneFile::IsCached(file)) {
                SceneFile::Preload(file);
                return;
            }
        } catch (const ContentError& e) {
            ExitWithContentError(e);
        }
        auto load = std::move(pendingLoad_);
        pendingLoad_.reset();
        ReplaceScene(load->name);
        // Set after the objects are loaded, so whoever polls the handle sees true only once the
        // new scene is in place.
        load->isDone = true;
    }
}

SceneObject* Runtime::Instantiate(const std::string& prefabPath, Transform* parent) {
    try {
        auto roots = SceneFile::LoadObjects(Resources::PrefabPath(prefabPath), parent);
        // Returns the first root alone; a prefab without objects gives null.
        return roots.empty() ? nullptr : roots.front();
    } catch (const ContentError& e) {
        ExitWithContentError(e);
    }
}

SceneObject* Runtime::Clone(const SceneObject& original, Transform* parent) {
    return SceneFile::CloneObject(original, parent);
}

// Does not return, so the catch blocks above need no fallback value. std::exit does not unwind the
// stack, so the callers' locals are not destroyed.
void ExitWithContentError(const ContentError& error) {
    std::fprintf(stderr, "[hollowmere] level data error: %s\n", error.what());
    std::fflush(stderr);
    std::exit(2);
}

}  // namespace platform
