// The state checkers over a small room: named bools and ints of room objects, and shown
// objects, each under the all-of and any-of rules, with empty lists and missing keys.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/value_checkers.h"
#include "platform/scene/runtime.h"

namespace hollowmere {
namespace {

using testing::CheckerCase;

// Each parameter names an object in the scene and the answer its checker must give, so one test
// body serves bools, ints and active flags through the common checker type. A separate test edits
// a checker's record list in place to show how far the evaluation reads.
class ValueCheckersTest : public testing::ActionFixture<::testing::TestWithParam<CheckerCase>> {
protected:
    ValueCheckersTest() : ActionFixture("checkers.json") {}
};

TEST_P(ValueCheckersTest, AnswersItsRecordsUnderItsRule) {
    ObjectChecker& checker = testing::ComponentOn<ObjectChecker>(GetParam().name);
    EXPECT_EQ(checker.Check(), GetParam().expected);
    // The second call guards against a checker that changes its records or the room while
    // answering.
    EXPECT_EQ(checker.Check(), GetParam().expected) << "asking again gives the same answer";
}

// With no records, all-of answers true and any-of false. A missing key fails its record under the
// equal and the not-equal rule alike, so IntNotMissingKey is false rather than true. Under any-of
// such a record is passed over and a later one can still give true; under all-of it makes the
// whole answer false.
INSTANTIATE_TEST_SUITE_P(Records, ValueCheckersTest,
                         ::testing::Values(CheckerCase{"BoolAllOfEmpty", true}, CheckerCase{"BoolAnyOfEmpty", false},
                                           CheckerCase{"BoolAnyOfMissingThenHeld", true},
                                           CheckerCase{"BoolAllOfMissingThenHeld", false},
                                           CheckerCase{"BoolAllOfHeld", true}, CheckerCase{"BoolOtherValue", false},
                                           CheckerCase{"IntEqual", true}, CheckerCase{"IntAnyOfNoneEqual", false},
                                           CheckerCase{"IntMissingKey", false}, CheckerCase{"IntNotDiffers", true},
                                           CheckerCase{"IntNotSame", false}, CheckerCase{"IntNotMissingKey", false},
                                           CheckerCase{"IntNotAnyOfSkipsMissing", true},
                                           CheckerCase{"ActiveUnderHiddenParent", false},
                                           CheckerCase{"InactiveUnderHiddenParent", true},
                                           CheckerCase{"ActiveAllOfShownAndHidden", true},
                                           CheckerCase{"ActiveAnyOfHiddenShown", false}),
                         testing::CheckerCaseName);

TEST(ValueCheckersRule, StopsAtTheFirstRecordThatDecides) {
    platform::Runtime rt;
    testing::LoadActionFixture("checkers.json");
    auto& checker = testing::ComponentOn<BoolChecker>("BoolAllOfHeld");
    // A record with no object would fault if it were read: the rule must not get to it.
    checker.boolCheckersStruct.insert(checker.boolCheckersStruct.begin(),
                                      BoolCheckerStruct{&testing::ComponentOn<RoomObject>("Door"), "open", false});
    // The record without an object goes last and the deciding one first, so reaching the end of
    // the list would mean reading through the null pointer.
    checker.boolCheckersStruct.push_back(BoolCheckerStruct{nullptr, "open", true});
    EXPECT_FALSE(checker.Check());

    // Under any-of a match decides instead of a mismatch. The first record now asks for true,
    // which the door holds, so the answer is settled there and the null record is again left
    // unread.
    checker.isAnd = false;
    checker.boolCheckersStruct[0].value = true;
    EXPECT_TRUE(checker.Check());
}

}  // namespace
}  // namespace hollowmere
