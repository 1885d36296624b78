// A slot of the tutorial's inventory row: the game's slot, handing its taps to the tutorial's
// inventory, which decides whether the lesson allows them.
#pragma once

#include "inventory/item_slot.h"

namespace hollowmere {

class TutorialItemSlot : public ItemSlot {};

}  // namespace hollowmere
