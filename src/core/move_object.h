// Moving the object that carries the action: an eased path through poses (MoveObject),
// a linear move (MoveObjectConstant) and a jump (MoveObjectOnly). The MoveObjects on one
// object form a group: starting any of them, or any of the other two, stops the group's
// running MoveObject motions first, without their chains.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "core/timed_action.h"
#include "platform/math/math.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

// One local pose: position and Euler degrees.
struct TargetTransformStruct {
    platform::Vec3 targetPos{0, 0, 0};
    platform::Vec3 targetRot{0, 0, 0};
};
REGISTER_RECORD(TargetTransformStruct, FIELD(targetPos), FIELD(targetRot))

// Stops every MoveObject on the object, without their chains. The group is read from the
// object when it is needed, so an action added after the others still belongs to it.
void StopMoveObjectsOn(const platform::SceneObject& object);

// Eases through the poses in turn, each step blending from where the object is now.
// The chain continues on arrival near the last pose (30% of that leg's start offset);
// the object then eases on and lands exactly when the leg's time is up.
class MoveObject : public TimedAction {
public:
    float time = 0;
    std::vector<TargetTransformStruct> targetTransformsStruct;

protected:
    void DoAction() override;

private:
    platform::Routine Motion(float legTime);
};

// Straight to one pose at constant speed in `time` seconds; the chain continues at the end.
class MoveObjectConstant : public TimedAction {
public:
    float time = 0;
    platform::Vec3 targetPos{0, 0, 0};
    platform::Vec3 targetRot{0, 0, 0};

protected:
    void DoAction() override;

private:
    platform::Routine Motion(float duration);
};

// Puts the object on the pose at once.
class MoveObjectOnly : public ObjectAction {
public:
    platform::Vec3 targetPos{0, 0, 0};
    platform::Vec3 targetRot{0, 0, 0};

protected:
    void DoAction() override;
};

// Durations under half a second are taken as five seconds.
float TimedMotionDuration(float time);

}  // namespace hollowmere
