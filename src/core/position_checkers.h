// Where things are: how far objects have slid (one local coordinate of a placement against
// a limit, inclusive at both ends; ChangePositionChecker may swap the records at run time),
// and which spot the hero belongs to.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "core/orientation.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

class RoomController;
class StandSpot;

struct PositionCheckerStruct {
    platform::Transform* transform = nullptr;
    float limit = 0;
    bool isGreater = false;
};
REGISTER_RECORD(PositionCheckerStruct, FIELD(transform).Required(), FIELD(limit), FIELD(isGreater))

class PositionChecker : public ObjectChecker {
public:
    std::vector<PositionCheckerStruct> positionCheckersStruct;
    Orientation orientation = Orientation::X;
    bool isAnd = false;

    bool Check() override;
};

// True when the hero's current spot is one of `spots`. The hero switches spots as a walk
// starts, so the spot being walked to already counts.
class SpotChecker : public ObjectChecker {
public:
    RoomController* roomController = nullptr;
    std::vector<StandSpot*> spots;

    bool Check() override;
};

}  // namespace hollowmere
