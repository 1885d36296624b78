// Recipe lookups and the recipes' level-data fields.
#include "inventory/recipes.h"

#include "core/room_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// Null entries in the list are skipped. A recipe of items 3 and 5 is found for (3, 5) and (5, 3)
// alike; its own item1 and item2 keep their order, so the dismissed flags must be read against
// those, not against a and b.
const CombineRecipe* FindCombineRecipe(const std::vector<CombineRecipe*>& recipes, int a, int b) {
    for (const CombineRecipe* recipe : recipes)
        if (recipe && recipe->Matches(a, b)) return recipe;
    return nullptr;
}

const DismantleRecipe* FindDismantleRecipe(const std::vector<DismantleRecipe*>& recipes, int item) {
    for (const DismantleRecipe* recipe : recipes)
        if (recipe && recipe->item == item) return recipe;
    return nullptr;
}

// The item ids are registered with the RoomItemId check; the two dismissed flags are plain values.
REGISTER_COMPONENT(CombineRecipe, platform::Component, FIELD(item1).Check(RoomItemId), FIELD(item2).Check(RoomItemId), FIELD(result).Check(RoomItemId),
                   FIELD(item1Dismissed), FIELD(item2Dismissed));
REGISTER_COMPONENT(DismantleRecipe, platform::Component, FIELD(item).Check(RoomItemId), FIELD(results).Check(RoomItemId));

}  // namespace hollowmere
