// How far objects have slid: each record compares one local coordinate of a placement
// with a limit, inclusive at both ends. The ChangePositionChecker action may swap the
// records, axis and rule at run time.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "core/orientation.h"
#include "platform/registry.h"
#include "platform/transform.h"

namespace hollowmere {

struct PositionCheckerStruct {
    platform::Transform* transform = nullptr;
    float limit = 0;
    bool isGreater = false;
};
REGISTER_RECORD(PositionCheckerStruct, FIELD(transform), FIELD(limit), FIELD(isGreater))

class PositionChecker : public ObjectChecker {
public:
    std::vector<PositionCheckerStruct> positionCheckersStruct;
    Orientation orientation = Orientation::X;
    bool isAnd = false;

    bool Check() override;
};

}  // namespace hollowmere
