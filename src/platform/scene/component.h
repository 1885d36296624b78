// The base of everything that lives on a scene object.
// Hooks: OnCreate once, when the object is first active in the hierarchy; OnEnable and
// OnDisable on every change of effective activity; OnFirstFrame before the first Update;
// Update every frame while active. Deactivation stops the component's routines.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/routine.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct TypeInfo;

// A fault in level data that shows only once references are resolved (a button naming an
// operation its target lacks): the field it concerns, and what is wrong.
struct ContentProblem {
    std::string field;
    std::string what;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    bool isActiveAndEnabled() const;
    const TypeInfo& typeInfo() const;

    template <class T> T* GetComponent() const;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool enabled = true;

    // Lifecycle hooks, called by the runtime.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A body entered the trigger volume on this object (or this object's body entered one).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Asked once the file that built this component has resolved its references; a problem
    // stops the load with the file, the object and the field named.
    virtual std::optional<ContentProblem> CheckLoaded() const { return std::nullopt; }

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_ = nullptr;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
