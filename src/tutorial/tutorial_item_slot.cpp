// The tutorial's slot type, for scene files.
#include "tutorial/tutorial_item_slot.h"

#include "platform/scene/registry.h"

namespace hollowmere {

REGISTER_COMPONENT(TutorialItemSlot, ItemSlot);

}  // namespace hollowmere
