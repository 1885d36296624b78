// Panels are shown and hidden by switching their scene objects; "shown" means active in the
// hierarchy, the object and every parent active. A panel the scene does not carry is neither.
#pragma once

#include "platform/scene/scene_object.h"

namespace hollowmere {

inline void ShowPanelObject(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool PanelObjectShown(const platform::SceneObject* object) { return object && object->activeInHierarchy(); }

}  // namespace hollowmere
