// The level map's root. Which pack the map shows is carried into the map scene by `pack`;
// while `isAvailable` is false (during the map's fades) its level buttons ignore touches.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class MapManager : public platform::Component {
public:
    static int pack;  // 0 basic, 1 extra; never stored

    bool isAvailable = false;
};

}  // namespace hollowmere
