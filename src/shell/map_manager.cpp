// See map_manager.h.
#include "shell/map_manager.h"

#include "platform/scene/registry.h"

namespace hollowmere {

int MapManager::pack = 0;

REGISTER_COMPONENT(MapManager, platform::Component);

}  // namespace hollowmere
