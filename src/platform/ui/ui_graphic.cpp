// Shared graphic state; see ui_graphic.h.
#include "platform/ui/ui_graphic.h"

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace platform {

UiRect* UiGraphic::rect() const { return GetComponent<UiRect>(); }

REGISTER_COMPONENT(UiGraphic, Component, FIELD(color), FIELD(raycastTarget));

}  // namespace platform
