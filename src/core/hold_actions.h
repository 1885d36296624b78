// The pair behind hold-to-act buttons: MoveControlObject pushes its object along a local
// axis each time it runs (a held button runs it every frame), and SnapObject settles a
// placement on the nearest point of a grid when the button is let go.
#pragma once

#include "core/object_action.h"
#include "core/orientation.h"
#include "platform/scene/transform.h"

namespace hollowmere {

// The grid is minPoint + m * pointsDiff, for the points that lie within [minPoint, maxPoint].
class SnapObject : public ObjectAction {
public:
    platform::Transform* transform = nullptr;
    Orientation orientation = Orientation::X;
    float minPoint = 0;
    float maxPoint = 0;
    float pointsDiff = 0;

protected:
    void DoAction() override;
};

// Moves the carrying object by frame time * speed along the axis, backwards when
// isMoveForward is false.
class MoveControlObject : public ObjectAction {
public:
    bool isMoveForward = false;
    Orientation orientation = Orientation::X;
    float speed = 0;

protected:
    void DoAction() override;
};

// The grid point nearest to c within [minPoint, maxPoint]; a tie goes to the upper point.
float SnapToGrid(float c, float minPoint, float maxPoint, float pointsDiff);

}  // namespace hollowmere
