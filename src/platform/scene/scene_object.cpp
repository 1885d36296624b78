// Activity and component attachment; see scene_object.h.
#include "platform/scene/scene_object.h"

#include "platform/scene/runtime.h"

namespace platform {

// Runs before the members are destroyed, so the components are still alive while their routines
// are stopped. The runtime must still exist at this point.
SceneObject::~SceneObject() {
    for (auto& c : components_) Runtime::Get().routines().StopAll(c.get());
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->parent())
        if (!t->object().activeSelf_) return false;
    return !destroyed_;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Hooks follow the effective state, not the flag: switching on a child under an inactive
    // parent only stores the flag, and its hooks run when the parent becomes active.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

// The caller must take wasActiveInHierarchy before re-parenting, as it cannot be worked out
// afterwards.
void SceneObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

// Runs hooks on this object and on every descendant whose effective activity follows it.
void SceneObject::PropagateActivation(bool nowActive) {
    Runtime& rt = Runtime::Get();
    if (rt.activationHeld()) return;
    // A component added by one of these hooks ran its own on attaching; it is not visited.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, since a hook that attaches a component may reallocate the
        // vector.
        Component* c = components_[i].get();
        if (nowActive) {
            if (!activeInHierarchy()) return;  // a hook switched us off again
            if (!c->created_) {
                c->created_ = true;
                c->OnCreate();
            }
            if (c->enabled && activeInHierarchy()) c->OnEnable();
        } else {
            rt.routines().StopAll(c);
            // A component whose OnCreate never ran gets no OnDisable either.
            if (c->created_ && c->enabled) c->OnDisable();
        }
    }
    if (nowActive && !activeInHierarchy()) return;
    auto children = transform.children();  // hooks may re-parent
    for (Transform* child : children)
        if (child->object().activeSelf_) child->object().PropagateActivation(nowActive);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    Runtime& rt = Runtime::Get();
    rt.RegisterComponent(c);
    // Otherwise OnCreate waits for the object's first activation.
    if (!rt.activationHeld() && activeInHierarchy()) {
        c->created_ = true;
        c->OnCreate();
        // Activity is tested again because OnCreate may have switched the object off.
        if (c->enabled && activeInHierarchy()) c->OnEnable();
    }
    return c;
}

// Takes the first child matching each part and never backs up: for "A/B" with two children named
// "A", only the first is searched for "B". Inactive objects are found too.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (Transform* child : at->transform.children())
            if (child->object().name == part) { next = &child->object(); break; }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

std::string SceneObject::path() const {
    std::string p = name;
    for (const Transform* t = transform.parent(); t; t = t->parent()) p = t->object().name + "/" + p;
    return p;
}

}  // namespace platform
