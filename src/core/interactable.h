// What a tap reaches: an `Interactable` on the parent of the collider the hero's ray hit.
// `RoomObject` adds the named bool and int values that hold a room's puzzle state, and
// the actions it runs when tapped or when a device reaches a new state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace platform {
class Collider;
}

namespace hollowmere {

class RoomController;
class ObjectAction;

class Interactable : public platform::Component {
public:
    RoomController* roomController = nullptr;
    std::vector<platform::Collider*> colliders;

    virtual void OnClicked() {}
};

struct BoolValueStruct {
    std::string key;
    bool value = false;
};
REGISTER_RECORD(BoolValueStruct, FIELD(key), FIELD(value))

struct IntValueStruct {
    std::string key;
    int value = 0;
};
REGISTER_RECORD(IntValueStruct, FIELD(key), FIELD(value))

class RoomObject : public Interactable {
public:
    // Level data: the starting values, released once the maps are built.
    std::vector<BoolValueStruct> boolValuesStruct;
    std::vector<IntValueStruct> intValuesStruct;
    std::vector<ObjectAction*> objectActions;

    // Puzzle state. Keys are exact; a key is added once and never replaced by a duplicate.
    std::map<std::string, bool> boolValues;
    std::map<std::string, int> intValues;

    void OnClicked() override { NextAction(); }
    // Once, when the object is created, after its maps exist.
    virtual void OnStart() {}
    // Once, for the room's after-load objects, when the room has been prepared and restored.
    virtual void AfterLoad() {}
    // Back to the starting state, for the ResetObject action.
    virtual void Reset() {}

    void NextAction();

    void OnCreate() override;

protected:
    // Devices whose creation differs (a slider's handle builds no maps) override this.
    virtual void BuildValueMaps();
};

}  // namespace hollowmere
