// Motor rotators that action chains switch: `Rotator` takes its angle from the game clock
// (switched off it freezes; on again it jumps to the clock's angle), `RotatorConstant` turns
// at a steady rate. Their actions, and the checkers that read their switches. Note the signs:
// a clockwise `Rotator` goes towards positive angles, a clockwise `RotatorConstant` negative.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "core/orientation.h"
#include "platform/scene/registry.h"

namespace hollowmere {

class Rotator : public RoomObject {
public:
    bool isActivated = false;
    bool isClockwise = false;
    Orientation orientation = Orientation::X;
    float speed = 0;  // degrees per second of the game clock

    void OnClicked() override {}
    void OnStart() override;
    void Update() override;
    // The angle on the axis at game time `seconds`.
    float AngleAt(double seconds) const;

private:
    platform::Vec3 otherAngles_{0};
};

class RotatorConstant : public RoomObject {
public:
    bool isActivated = false;
    bool isClockwise = false;
    Orientation orientation = Orientation::X;
    float speed = 0;  // degrees per second
    float dir = 1;    // runtime: -1 when clockwise, +1 otherwise

    void OnClicked() override {}
    void OnStart() override;
    void Update() override;
    void SetRotator(bool clockwise);
    void SetRotator(bool activated, bool clockwise, float newSpeed);
};

struct RotatorStruct {
    Rotator* rotator = nullptr;
    bool isActivated = false;
    bool isClockwise = false;
    float speed = 0;
};
REGISTER_RECORD(RotatorStruct, FIELD(rotator).Required(), FIELD(isActivated), FIELD(isClockwise), FIELD(speed))

struct RotatorConstantStruct {
    RotatorConstant* rotatorConstant = nullptr;
    bool isActivated = false;
    bool isClockwise = false;
    float speed = 0;
};
REGISTER_RECORD(RotatorConstantStruct, FIELD(rotatorConstant).Required(), FIELD(isActivated), FIELD(isClockwise),
                FIELD(speed))

class SetRotator : public ObjectAction {
public:
    std::vector<RotatorStruct> rotatorStructs;

protected:
    void DoAction() override;
};

class SetRotatorConstant : public ObjectAction {
public:
    std::vector<RotatorConstantStruct> rotatorConstantStructs;

protected:
    void DoAction() override;
};

class SwitchRotatorDir : public ObjectAction {
public:
    RotatorConstant* rotatorConstant = nullptr;

protected:
    void DoAction() override;
};

// True when the rotator's switch stands as this checker says.
class RotatorChecker : public ObjectChecker {
public:
    Rotator* rotator = nullptr;
    bool isActivated = false;

    bool Check() override;
};

struct RotatorDirCheckerStruct {
    RotatorConstant* rotatorConstant = nullptr;
    bool isClockwise = false;
};
REGISTER_RECORD(RotatorDirCheckerStruct, FIELD(rotatorConstant).Required(), FIELD(isClockwise))

// Each record matches when that rotator turns the way it names; all-of or any-of.
class RotatorDirChecker : public ObjectChecker {
public:
    std::vector<RotatorDirCheckerStruct> rotatorDirCheckersStruct;
    bool isAnd = false;

    bool Check() override;
};

}  // namespace hollowmere
