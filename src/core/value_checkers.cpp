// Record tests of the state checkers; the combining rule is MatchRecords.
#include "core/value_checkers.h"

#include "core/record_match.h"

namespace hollowmere {

namespace {

// Judges puzzle state one record at a time. Each Check hands its list, its isAnd flag and the
// matching test to MatchRecords, which combines the answers. No result is kept between calls, so a
// check reads the objects as they are at that moment.
bool IsShownAsWanted(const ActiveCheckerStruct& r) { return r.gObject->activeInHierarchy() == r.value; }

bool HoldsBool(const BoolCheckerStruct& r) {
    // Looked up with find, since operator[] would add the missing key to the room object's map.
    auto it = r.roomObject->boolValues.find(r.key);
    return it != r.roomObject->boolValues.end() && it->second == r.value;
}

bool HoldsInt(const IntCheckerStruct& r) {
    auto it = r.roomObject->intValues.find(r.key);
    return it != r.roomObject->intValues.end() && it->second == r.value;
}

// Not the plain opposite of HoldsInt: for a wanted 3, a stored 5 matches, while a stored 3 or a
// missing key does not.
bool HoldsOtherInt(const IntCheckerStruct& r) {
    auto it = r.roomObject->intValues.find(r.key);
    return it != r.roomObject->intValues.end() && it->second != r.value;
}

}  // namespace

bool ActiveChecker::Check() { return MatchRecords(activeCheckersStruct, isAnd, IsShownAsWanted); }
bool BoolChecker::Check() { return MatchRecords(boolCheckersStruct, isAnd, HoldsBool); }
bool IntChecker::Check() { return MatchRecords(intCheckersStruct, isAnd, HoldsInt); }
bool IntNotChecker::Check() { return MatchRecords(intCheckersStruct, isAnd, HoldsOtherInt); }

REGISTER_COMPONENT(ActiveChecker, ObjectChecker, FIELD(activeCheckersStruct), FIELD(isAnd));
REGISTER_COMPONENT(BoolChecker, ObjectChecker, FIELD(boolCheckersStruct), FIELD(isAnd));
REGISTER_COMPONENT(IntChecker, ObjectChecker, FIELD(intCheckersStruct), FIELD(isAnd));
REGISTER_COMPONENT(IntNotChecker, ObjectChecker, FIELD(intCheckersStruct), FIELD(isAnd));

}  // namespace hollowmere
