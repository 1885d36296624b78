// UiFadeGroup: fades and switches off a whole UI subtree. Alphas of nested groups multiply;
// a group that is not interactable disables every button below it; one that does not block
// raycasts, or whose effective alpha is 0, takes its elements out of hit tests.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class SceneObject;
class UiFadeGroup;

// What the fade groups above an element (and on it) add up to.
struct FadeState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    FadeState Under(const UiFadeGroup& group) const;
    bool catchesRays() const { return blocksRaycasts && alpha > 0; }
};

class UiFadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float a);

    // The combined state of every enabled group on the object and its ancestors.
    static FadeState StateOf(const SceneObject& object);
    // The state below `parent` once the object's own groups are applied.
    static FadeState Apply(const SceneObject& object, FadeState parent);
};

}  // namespace platform
