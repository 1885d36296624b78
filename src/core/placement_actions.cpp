// Placement writers; poses are local, rotations given as Euler degrees.
#include "core/placement_actions.h"

#include "core/room_controller.h"
#include "core/stand_spot.h"

namespace hollowmere {

// Each action writes directly to the objects its fields point to and calls NextAction last, so the
// write is made before the chain goes on. Following is a single copy taken when the action runs:
// if the leader moves later, the follower stays put until the action runs again.
void SetObjectTransform::DoAction() {
    targetObject->localPosition = targetPos;
    targetObject->localRotation = platform::EulerToQuat(targetRot);
    NextAction();
}

void FollowObject::DoAction() {
    // Only the chosen axis is written; the other two keep their values. With multiplier -0.5, a
    // leader at 4 puts this object at -2, and the default 0 puts it at 0.
    AxisCoordinate(transform->localPosition, orientation) =
        multiplier * AxisCoordinate(transformToFollow->localPosition, orientation);
    NextAction();
}

void FollowObjectOnly::DoAction() {
    transform->localPosition = transformToFollow->localPosition;
    transform->localRotation = transformToFollow->localRotation;
    NextAction();
}

void FixAngle::DoAction() {
    spot->point->SetEulerAngles(eulerAngles);
    NextAction();
}

void SetParent::DoAction() {
    child->SetParent(parent, true);
    NextAction();
}

void ResetObject::DoAction() {
    for (size_t i = 0; i < roomObjects.size(); ++i) roomObjects[i]->Reset();
    NextAction();
}

void SetIsKinematic::DoAction() {
    // Records apply in list order, so a body listed twice ends with its last value.
    for (const KinematicStruct& r : kinematicsStruct) r.rb->SetKinematic(r.isKinematic);
    NextAction();
}

REGISTER_COMPONENT(SetObjectTransform, ObjectAction, FIELD(targetObject).Required(), FIELD(targetPos), FIELD(targetRot));
REGISTER_COMPONENT(FollowObject, ObjectAction, FIELD(orientation), FIELD(transform).Required(), FIELD(transformToFollow).Required(),
                   FIELD(multiplier));
REGISTER_COMPONENT(FollowObjectOnly, ObjectAction, FIELD(transform).Required(), FIELD(transformToFollow).Required());
REGISTER_COMPONENT(FixAngle, ObjectAction, FIELD(spot).Required(), FIELD(eulerAngles));
REGISTER_COMPONENT(SetParent, ObjectAction, FIELD(child).Required(), FIELD(parent));
REGISTER_COMPONENT(ResetObject, ObjectAction, FIELD(roomObjects).Required());
REGISTER_COMPONENT(SetIsKinematic, ObjectAction, FIELD(roomController), FIELD(kinematicsStruct));

}  // namespace hollowmere
