// Shared graphic state; see ui_graphic.h.
#include "platform/ui_graphic.h"

#include "platform/registry.h"
#include "platform/scene_object.h"
#include "platform/ui_rect.h"

namespace platform {

UiRect* UiGraphic::rect() const { return GetComponent<UiRect>(); }

REGISTER_COMPONENT(UiGraphic, Component, FIELD(color), FIELD(raycastTarget));

}  // namespace platform
