// A puzzle piece dragged over a flat board. Dropped within `tolerance` of its target, measured
// in the board's plane so the drag height does not count, it clicks into place, sets "isPlaced"
// and runs its chain; dropped elsewhere it glides back to where it started. A placed piece that
// is lifted again is loose once more ("isPlaced" false) until it is dropped on its target.
// SolveJigsaw places pieces outright and makes them untouchable, for a continued game.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "devices/touch_device.h"
#include "platform/math/math.h"

namespace platform {
class Transform;
}

namespace hollowmere {

class Jigsaw : public TouchDevice {
public:
    platform::Vec3 minPos{0};  // bounds of the local x and z while dragged
    platform::Vec3 maxPos{0};
    platform::Transform* place = nullptr;  // the board; its world height sets the drag plane
    platform::Vec3 targetPos{0};
    float tolerance = 0.05f;
    float dragElevation = 0.02f;

    platform::Vec3 startPos{0};    // runtime
    float planeHeight = 0;         // runtime: world height of the horizontal drag plane
    float rayDistance = 0;         // runtime
    platform::Vec3 rayPoint{0};    // runtime
    bool isSolved = false;         // runtime

    void Solve();
    void ClampPosition();
    void LimitPosition();
    // The distance from the target in the board's plane.
    float DistanceToTarget() const;

    void OnStart() override;

protected:
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    void AfterTouch() override;

private:
    void Lift();
};

class SolveJigsaw : public ObjectAction {
public:
    std::vector<Jigsaw*> jigsaws;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
