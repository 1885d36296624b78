// Fade group state; see ui_fade_group.h.
#include "platform/ui/ui_fade_group.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Folds the enabled groups on an object and its ancestors into one FadeState. StateOf climbs to
// the root first, then Apply merges each object's own groups through Under on the way back. Alphas
// multiply and flags can only turn off, so 0.5 inside 0.5 gives 0.25 and a child cannot undo its
// parent.
FadeState FadeState::Under(const UiFadeGroup& group) const {
    FadeState s = *this;
    // Clamped here as well because alpha is a public field that can be set without SetAlpha.
    s.alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
    s.interactable = s.interactable && group.interactable;
    s.blocksRaycasts = s.blocksRaycasts && group.blocksRaycasts;
    return s;
}

void UiFadeGroup::SetAlpha(float a) { alpha = std::clamp(a, 0.0f, 1.0f); }

FadeState UiFadeGroup::Apply(const SceneObject& object, FadeState parent) {
    for (const auto& c : object.components())
        if (const auto* g = dynamic_cast<const UiFadeGroup*>(c.get()); g && g->enabled) parent = parent.Under(*g);
    return parent;
}

FadeState UiFadeGroup::StateOf(const SceneObject& object) {
    const Transform* parent = object.transform.parent();
    FadeState above = parent ? StateOf(parent->object()) : FadeState{};
    return Apply(object, above);
}

REGISTER_COMPONENT(UiFadeGroup, Component, FIELD(alpha), FIELD(interactable), FIELD(blocksRaycasts));

}  // namespace platform
