// Where a monkey run of the game goes: the front scenes, both packs of the level map, every
// level in the build (continued where it has a saved game, as the map's button would), the
// tutorial, and each of these played on to its end, so the completion panels are met too.
#pragma once

#include <vector>

#include "platform/app/monkey.h"

namespace hollowmere {

std::vector<platform::MonkeyLeg> MonkeyLegs();

}  // namespace hollowmere
