// Conditions on puzzle state: whether objects are shown, and the named bools and ints
// of room objects. Each tests a list of records under the all-of / any-of rule; a key
// the object's map does not hold never matches.
#pragma once

#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

struct ActiveCheckerStruct {
    platform::SceneObject* gObject = nullptr;
    bool value = false;
};
REGISTER_RECORD(ActiveCheckerStruct, FIELD(gObject).Required(), FIELD(value))

// Also the record of the SetBoolValue setter.
struct BoolCheckerStruct {
    RoomObject* roomObject = nullptr;
    std::string key;
    bool value = false;
};
REGISTER_RECORD(BoolCheckerStruct, FIELD(roomObject).Required(), FIELD(key), FIELD(value))

// Also the record of the SetIntValue setter.
struct IntCheckerStruct {
    RoomObject* roomObject = nullptr;
    std::string key;
    int value = 0;
};
REGISTER_RECORD(IntCheckerStruct, FIELD(roomObject).Required(), FIELD(key), FIELD(value))

// Effective activity (the object and all its parents) equals the record's value.
class ActiveChecker : public ObjectChecker {
public:
    std::vector<ActiveCheckerStruct> activeCheckersStruct;
    bool isAnd = false;

    bool Check() override;
};

class BoolChecker : public ObjectChecker {
public:
    std::vector<BoolCheckerStruct> boolCheckersStruct;
    bool isAnd = false;

    bool Check() override;
};

class IntChecker : public ObjectChecker {
public:
    std::vector<IntCheckerStruct> intCheckersStruct;
    bool isAnd = false;

    bool Check() override;
};

// A record matches when the key is there and holds a different value.
class IntNotChecker : public ObjectChecker {
public:
    std::vector<IntCheckerStruct> intCheckersStruct;
    bool isAnd = false;

    bool Check() override;
};

}  // namespace hollowmere
