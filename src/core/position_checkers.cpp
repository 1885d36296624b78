// Coordinate against limit: at or above for isGreater, at or below otherwise. Spots are
// compared by identity.
#include "core/position_checkers.h"

#include <algorithm>

#include "core/hero.h"
#include "core/record_match.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"

namespace hollowmere {

bool PositionChecker::Check() {
    const Orientation axis = orientation;
    return MatchRecords(positionCheckersStruct, isAnd, [axis](const PositionCheckerStruct& r) {
        const float c = AxisCoordinate(r.transform->localPosition, axis);
        return r.isGreater ? c >= r.limit : c <= r.limit;
    });
}

bool SpotChecker::Check() {
    if (!roomController->hero) return false;  // no hero before the room is prepared
    const StandSpot* current = roomController->hero->curSpot;
    return std::find(spots.begin(), spots.end(), current) != spots.end();
}

REGISTER_COMPONENT(PositionChecker, ObjectChecker, FIELD(positionCheckersStruct), FIELD(orientation), FIELD(isAnd));
REGISTER_COMPONENT(SpotChecker, ObjectChecker, FIELD(roomController).Required(), FIELD(spots).Required());

}  // namespace hollowmere
