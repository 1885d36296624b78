// Coordinate against limit: at or above for isGreater, at or below otherwise.
#include "core/position_checker.h"

#include "core/record_match.h"

namespace hollowmere {

bool PositionChecker::Check() {
    const Orientation axis = orientation;
    return MatchRecords(positionCheckersStruct, isAnd, [axis](const PositionCheckerStruct& r) {
        const float c = AxisCoordinate(r.transform->localPosition, axis);
        return r.isGreater ? c >= r.limit : c <= r.limit;
    });
}

REGISTER_COMPONENT(PositionChecker, ObjectChecker, FIELD(positionCheckersStruct), FIELD(orientation), FIELD(isAnd));

}  // namespace hollowmere
