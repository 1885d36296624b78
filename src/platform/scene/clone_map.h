// Where the references of a copied subtree point, for copying objects with their fields.
#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Where the references of a copied subtree point: originals to copies.
struct CloneMap {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    template <class T> T* Map(T* p) const {
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            auto it = objects.find(p);
            return it == objects.end() ? p : it->second;
        } else if constexpr (std::is_same_v<T, Transform>) {
            auto it = objects.find(&p->object());
            return it == objects.end() ? p : &it->second->transform;
        } else {
            auto it = components.find(p);
            return it == components.end() ? p : static_cast<T*>(it->second);
        }
    }
};

}  // namespace platform
