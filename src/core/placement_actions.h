// Immediate placement actions on objects named by the level data: set a pose, copy or
// mirror another placement, fix a spot's heading, re-parent, hand bodies to or from the
// physics, and return room objects to their starting state.
// Each continues its chain at once.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "core/orientation.h"
#include "platform/math/math.h"
#include "platform/scene/registry.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace hollowmere {

class RoomController;
class StandSpot;

// Unlike MoveObjectOnly it works on another object and stops no motion.
class SetObjectTransform : public ObjectAction {
public:
    platform::Transform* targetObject = nullptr;
    platform::Vec3 targetPos{0, 0, 0};
    platform::Vec3 targetRot{0, 0, 0};

protected:
    void DoAction() override;
};

// One local coordinate of `transform` becomes multiplier times the leader's.
class FollowObject : public ObjectAction {
public:
    Orientation orientation = Orientation::X;
    platform::Transform* transform = nullptr;
    platform::Transform* transformToFollow = nullptr;
    float multiplier = 0;

protected:
    void DoAction() override;
};

// Copies the leader's local position and rotation.
class FollowObjectOnly : public ObjectAction {
public:
    platform::Transform* transform = nullptr;
    platform::Transform* transformToFollow = nullptr;

protected:
    void DoAction() override;
};

// Re-parents keeping the world placement; no parent makes the child a scene root.
class SetParent : public ObjectAction {
public:
    platform::Transform* child = nullptr;
    platform::Transform* parent = nullptr;

protected:
    void DoAction() override;
};

// Sets the world heading of a spot's point; walks to the spot, looking back and drags
// there use it from then on.
class FixAngle : public ObjectAction {
public:
    StandSpot* spot = nullptr;
    platform::Vec3 eulerAngles{0, 0, 0};

protected:
    void DoAction() override;
};

class ResetObject : public ObjectAction {
public:
    std::vector<RoomObject*> roomObjects;

protected:
    void DoAction() override;
};

struct KinematicStruct {
    platform::Rigidbody* rb = nullptr;
    bool isKinematic = false;
};
REGISTER_RECORD(KinematicStruct, FIELD(rb).Required(), FIELD(isKinematic))

// A kinematic body is moved only by the game, not by gravity or collisions.
class SetIsKinematic : public ObjectAction {
public:
    RoomController* roomController = nullptr;  // level data carries it; nothing reads it
    std::vector<KinematicStruct> kinematicsStruct;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
