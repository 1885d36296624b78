// Actions that write puzzle state without motion: named values, active flags,
// colliders, hidden objects decided by a restore, and the records of a position checker.
// Setters only touch keys the object already holds; they never add one.
#pragma once

#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "core/orientation.h"
#include "core/position_checkers.h"
#include "core/value_checkers.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

struct BoolSwitcherStruct {
    RoomObject* roomObject = nullptr;
    std::string key;
};
REGISTER_RECORD(BoolSwitcherStruct, FIELD(roomObject).Required(), FIELD(key))

struct ObjectValueStruct {
    platform::SceneObject* gObject = nullptr;
    bool value = false;
};
REGISTER_RECORD(ObjectValueStruct, FIELD(gObject).Required(), FIELD(value))

struct ColliderValueStruct {
    platform::Collider* collider = nullptr;
    bool value = false;
};
REGISTER_RECORD(ColliderValueStruct, FIELD(collider).Required(), FIELD(value))

class SetBoolValue : public ObjectAction {
public:
    std::vector<BoolCheckerStruct> boolSetterStruct;

protected:
    void DoAction() override;
};

class SetIntValue : public ObjectAction {
public:
    std::vector<IntCheckerStruct> intSetterStruct;

protected:
    void DoAction() override;
};

// Negates each listed bool; a key listed twice ends where it started.
class SwitchBoolValue : public ObjectAction {
public:
    std::vector<BoolSwitcherStruct> boolSwitcherStruct;

protected:
    void DoAction() override;
};

// Sets each object's own active flag to the record's value: true shows it.
class DeactivateObject : public ObjectAction {
public:
    std::vector<ObjectValueStruct> boolValuesStruct;

protected:
    void DoAction() override;
};

// Switches colliders on and off; a switched-off collider is neither tapped nor hit.
class DeactivateCollider : public ObjectAction {
public:
    std::vector<ColliderValueStruct> boolValuesStruct;

protected:
    void DoAction() override;
};

// As DeactivateObject, and tells each object's ObjectHider that its flag is decided,
// so the hider leaves it alone on its first frame.
class DeactivateHiderObject : public ObjectAction {
public:
    std::vector<ObjectValueStruct> boolValuesStruct;

protected:
    void DoAction() override;
};

// Gives a position checker new records, axis and rule.
class ChangePositionChecker : public ObjectAction {
public:
    PositionChecker* positionChecker = nullptr;
    std::vector<PositionCheckerStruct> positionCheckersStruct;
    Orientation orientation = Orientation::X;
    bool isAnd = false;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
