// State writers: each does its records in array order, then continues its chain at once.
#include "core/state_actions.h"

namespace hollowmere {

namespace {

// The stored entry for key, or null: setters skip keys the map does not hold.
template <class Map> typename Map::mapped_type* Existing(Map& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

}  // namespace

void SetBoolValue::DoAction() {
    for (const BoolCheckerStruct& r : boolSetterStruct)
        if (bool* stored = Existing(r.roomObject->boolValues, r.key)) *stored = r.value;
    NextAction();
}

void SetIntValue::DoAction() {
    for (const IntCheckerStruct& r : intSetterStruct)
        if (int* stored = Existing(r.roomObject->intValues, r.key)) *stored = r.value;
    NextAction();
}

void SwitchBoolValue::DoAction() {
    for (const BoolSwitcherStruct& r : boolSwitcherStruct)
        if (bool* stored = Existing(r.roomObject->boolValues, r.key)) *stored = !*stored;
    NextAction();
}

void DeactivateObject::DoAction() {
    for (const ObjectValueStruct& r : boolValuesStruct) r.gObject->SetActive(r.value);
    NextAction();
}

void DeactivateCollider::DoAction() {
    for (const ColliderValueStruct& r : boolValuesStruct) r.collider->enabled = r.value;
    NextAction();
}

void DeactivateHiderObject::DoAction() {
    for (const ObjectValueStruct& r : boolValuesStruct) {
        r.gObject->SetActive(r.value);
        if (auto* hider = r.gObject->GetComponent<ObjectHider>()) hider->SetSaved();
    }
    NextAction();
}

// The checker keeps its own copy of the records; nothing edits either list at run time,
// so the two stay alike as the level data expects.
void ChangePositionChecker::DoAction() {
    positionChecker->positionCheckersStruct = positionCheckersStruct;
    positionChecker->orientation = orientation;
    positionChecker->isAnd = isAnd;
    NextAction();
}

REGISTER_COMPONENT(SetBoolValue, ObjectAction, FIELD(boolSetterStruct));
REGISTER_COMPONENT(SetIntValue, ObjectAction, FIELD(intSetterStruct));
REGISTER_COMPONENT(SwitchBoolValue, ObjectAction, FIELD(boolSwitcherStruct));
REGISTER_COMPONENT(DeactivateObject, ObjectAction, FIELD(boolValuesStruct));
REGISTER_COMPONENT(DeactivateCollider, ObjectAction, FIELD(boolValuesStruct));
REGISTER_COMPONENT(DeactivateHiderObject, ObjectAction, FIELD(boolValuesStruct));
REGISTER_COMPONENT(ChangePositionChecker, ObjectAction, FIELD(positionChecker).Required(), FIELD(positionCheckersStruct),
                   FIELD(orientation), FIELD(isAnd));

}  // namespace hollowmere
