// Snapping takes the nearer of the two grid points around the coordinate, after bringing
// it inside the range, so a released object always rests on a point of the range.
#include "core/hold_actions.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"

namespace hollowmere {

namespace {
// Slack for grid arithmetic, so a range that is a whole number of steps keeps its top point.
constexpr float kGridSlack = 1e-4f;
}  // namespace

float SnapToGrid(float c, float minPoint, float maxPoint, float pointsDiff) {
    if (!(pointsDiff > 0) || maxPoint < minPoint) return minPoint;
    const float topIndex = std::floor((maxPoint - minPoint) / pointsDiff + kGridSlack);
    const float at = std::clamp(c, minPoint, maxPoint);
    const float below = std::min(std::floor((at - minPoint) / pointsDiff), topIndex);
    const float above = std::min(below + 1, topIndex);
    const float lower = minPoint + pointsDiff * below;
    const float upper = minPoint + pointsDiff * above;
    return (at - lower) < (upper - at) ? lower : upper;
}

void SnapObject::DoAction() {
    if (pointsDiff > 0) {
        platform::Vec3 p = transform->localPosition;
        AxisCoordinate(p, orientation) = SnapToGrid(AxisCoordinate(p, orientation), minPoint, maxPoint, pointsDiff);
        transform->localPosition = p;
    }
    NextAction();
}

// The direction is applied at each step rather than by flipping `speed` once at creation,
// so a copied action keeps the level data's sign.
void MoveControlObject::DoAction() {
    const float signedSpeed = isMoveForward ? speed : -speed;
    platform::Transform& t = Component::transform();
    AxisCoordinate(t.localPosition, orientation) += platform::Time::deltaTime() * signedSpeed;
    NextAction();
}

REGISTER_COMPONENT(SnapObject, ObjectAction, FIELD(transform).Required(), FIELD(orientation), FIELD(minPoint),
                   FIELD(maxPoint), FIELD(pointsDiff));
REGISTER_COMPONENT(MoveControlObject, ObjectAction, FIELD(isMoveForward), FIELD(orientation), FIELD(speed));

}  // namespace hollowmere
