// The room's recipes: which two items combine into a third, and which item comes apart
// into several. Recipes belong to the room, not to the items; a pair without a recipe of
// this room cannot be combined. Lookups take the first recipe in the room's list order.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace hollowmere {

class CombineRecipe : public platform::Component {
public:
    int item1 = -1;
    int item2 = -1;
    int result = -1;
    bool item1Dismissed = false;  // item1 is used up
    bool item2Dismissed = false;  // item2 is used up

    // Either order of the two ids.
    bool Matches(int a, int b) const { return (a == item1 && b == item2) || (a == item2 && b == item1); }
};

class DismantleRecipe : public platform::Component {
public:
    int item = -1;
    std::vector<int> results;  // what it yields, in this order
};

// The first recipe for the pair in either order, or null.
const CombineRecipe* FindCombineRecipe(const std::vector<CombineRecipe*>& recipes, int a, int b);
// The first recipe that takes the item apart, or null.
const DismantleRecipe* FindDismantleRecipe(const std::vector<DismantleRecipe*>& recipes, int item);

}  // namespace hollowmere
