// A scene object: name, tag, own active flag, a transform in the hierarchy, components.
// Objects are owned by the runtime; the hierarchy only links them. Effective activity is
// the own flag of the object and of every ancestor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class SceneObject {
public:
    explicit SceneObject(std::string objectName = "Object") : name(std::move(objectName)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag = "Untagged";
    static constexpr int kLayerCount = 32;
    int layer = 0;  // 0..kLayerCount-1; cameras draw the layers in their mask
    Transform transform{*this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children())
            if (auto* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (auto* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The child with this name, or a path "a/b/c" of names below this object.
    SceneObject* Find(const std::string& path) const;
    // "Root/Child/Object", for messages.
    std::string path() const;

private:
    friend class Transform;
    friend class Runtime;
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform.children())
            child->object().CollectInChildren(out, includeInactive);
    }
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool nowActive);

    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

}  // namespace platform
