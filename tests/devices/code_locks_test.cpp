// Keypad locks fed through their enter actions, as a key's chain feeds them.
#include "devices/code_locks.h"

#include <gtest/gtest.h>

#include "core/action_fixture.h"
#include "platform/render/sprite_renderer.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

// These tests press keys by executing the action on an object named after the key, then read the
// result in three places: the lock's own public fields, the sprites and active flags of the
// display objects, and the labels that chains wrote to the recorder's log. Nothing is reset
// between presses, so each key acts on the state the previous one left, and the order of calls
// inside a test matters. Run counts grow through a test in the same way.
class CodeLocksTest : public ActionFixture<> {
protected:
    CodeLocksTest() : ActionFixture("code_locks.json") {}
    void Key(const std::string& name) { ComponentOn<ObjectAction>(name).Execute(); }
    // The code becomes part of the object's name, sign included, so -1 with the prefix "Fixed"
    // executes the object "Fixed -1".
    void Keys(const std::string& prefix, std::initializer_list<int> codes) {
        for (int c : codes) Key(prefix + " " + std::to_string(c));
    }
    // Counts exact matches over the whole log, so a second check in the same test sees the earlier
    // runs too.
    int Runs(const std::string& label) {
        int n = 0;
        for (const std::string& l : ActionRecorder::Log()) n += l == label;
        return n;
    }
    // A renderer without a sprite gives an empty string, so a missing picture fails the comparison
    // instead of dereferencing null.
    std::string Shown(const std::string& name) {
        const auto& sprite = ComponentOn<platform::SpriteRenderer>(name).sprite;
        return sprite ? sprite->resourcePath : "";
    }
    bool Shows(const std::string& name) { return ObjectNamed(name).activeSelf(); }
    FixedSizeCodeLock& fixed() { return ComponentOn<FixedSizeCodeLock>("Fixed"); }
};

TEST_F(CodeLocksTest, FixedLockIgnoresAFifthDigitAndOpensOnCheck) {
    Keys("Fixed", {1, 2, 3, 4, 5});
    EXPECT_EQ(fixed().codes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Shown("Digit 3"), "Pictures/Digits/4");
    EXPECT_EQ(Runs("keyed"), 5);  // every key runs its own chain
    Key("Fixed -2");
    EXPECT_EQ(Runs("fixedOpen"), 1);
    EXPECT_EQ(fixed().codes.size(), 4u);  // the code stays on the display
}

TEST_F(CodeLocksTest, FixedLockShortCodeDoesNothingAndDeleteClearsFromTheRight) {
    // Three digits are one short of the four the lock holds. The check key -2 leaves them in
    // place, which the next delete shows by taking the 3 and keeping 1 and 2.
    Keys("Fixed", {1, 2, 3, -2});
    EXPECT_EQ(Runs("fixedOpen"), 0);
    Key("Fixed -1");
    EXPECT_EQ(fixed().codes, (std::vector<int>{1, 2}));
    EXPECT_EQ(Shown("Digit 2"), "Pictures/Circle");
    Keys("Fixed", {-1, -1, -1});  // delete on an empty lock does nothing
    EXPECT_TRUE(fixed().codes.empty());
    EXPECT_EQ(Shown("Digit 0"), "Pictures/Circle");
}

TEST_F(CodeLocksTest, FixedLockIgnoresOtherNegativeCodesAndPicturesOutOfRange) {
    // -7 is neither delete (-1) nor check (-2), and it must not be stored as a digit either.
    Key("Fixed -7");
    EXPECT_TRUE(fixed().codes.empty());
    fixed().EnterCode(42);  // no picture for it: the position shows empty, nothing reads past the list
    EXPECT_EQ(fixed().codes, (std::vector<int>{42}));
    EXPECT_EQ(Shown("Digit 0"), "Pictures/Circle");
}

TEST_F(CodeLocksTest, LedLockDrawsAtStartTogglesSegmentsAndStopsAtItsEdges) {
    EXPECT_TRUE(Shows("Background 0"));
    EXPECT_FALSE(Shows("Background 1"));
    EXPECT_TRUE(Shows("Segment 0 0"));
    EXPECT_FALSE(Shows("Segment 0 1"));
    Key("LED 1");
    EXPECT_TRUE(Shows("Segment 0 1"));
    Key("LED -1");  // left at the first position: nothing
    EXPECT_TRUE(Shows("Background 0"));
    Key("LED -2");
    EXPECT_EQ(ComponentOn<LEDCodeLock>("LED").currentLed, 1);
    EXPECT_TRUE(Shows("Background 1"));
    EXPECT_FALSE(Shows("Background 0"));
    // Digits act on the current position, so after the move right this switches segment 0 of
    // position 1.
    Key("LED 0");
    EXPECT_FALSE(Shows("Segment 1 0"));  // was on
    // This background serves as a marker: a redraw with position 1 current would hide it again, so
    // finding it still shown proves that the second move right drew nothing.
    ObjectNamed("Background 0").SetActive(true);  // anything else on the display
    Key("LED -2");                                // right at the last position: no redraw
    EXPECT_TRUE(Shows("Background 0"));
    EXPECT_EQ(ComponentOn<LEDCodeLock>("LED").currentLed, 1);
}

TEST_F(CodeLocksTest, SequenceRestartsOnAWrongKeyKeepingItWhenItStartsTheAnswer) {
    // The answer is 1, 1, 2. The third 1 is wrong but restarts the entry as its first key, then 2
    // is wrong as a second key and empties it. The last three of these keys do spell the answer,
    // yet the lock stays shut.
    Keys("Seq", {1, 1, 1, 2});
    EXPECT_EQ(Runs("seqOpen"), 0);
    Keys("Seq", {1, 1, 2});
    EXPECT_EQ(Runs("seqOpen"), 1);
    EXPECT_TRUE(ComponentOn<SequenceLock>("Sequence").codes.empty());
}

TEST_F(CodeLocksTest, SequenceOfLightsLightsRightKeysAndRestartsOnAWrongOne) {
    SequenceSprite& lights = ComponentOn<SequenceSprite>("Lights");
    const platform::Color on(1, 1, 0, 1), off(0.2f, 0.2f, 0.2f, 1);
    auto colour = [](const char* n) { return ComponentOn<platform::SpriteRenderer>(n).color; };
    EXPECT_EQ(lights.intValues.at("value"), 0);
    // The answer is 2, 0, 1, so these two keys are right and "value" counts them.
    Keys("Light", {2, 0});
    EXPECT_EQ(colour("Button 2"), on);
    EXPECT_EQ(colour("Button 0"), on);
    EXPECT_EQ(lights.intValues.at("value"), 2);
    Key("Light 2");  // wrong third key, but the first of the answer
    EXPECT_EQ(colour("Button 2"), on);
    EXPECT_EQ(colour("Button 0"), off);
    // The position is an index, so 0 means that one key, the first, is held as right.
    EXPECT_EQ(lights.lastCodePos, 0);
    EXPECT_EQ(Runs("lit"), 3);  // every key
    Keys("Light", {0, 1});
    EXPECT_TRUE(lights.boolValues.at("isSolved"));
    EXPECT_EQ(lights.intValues.at("value"), 3);
    // The answer starts with 2, so this 0 restarts the sequence without counting as its first key,
    // and "value" drops from 3 to 0.
    Key("Light 0");  // after a complete sequence, the next key restarts it
    EXPECT_FALSE(lights.boolValues.at("isSolved"));
    EXPECT_EQ(lights.intValues.at("value"), 0);
}

TEST_F(CodeLocksTest, SymbolWheelsWrapBothWaysAndOpenOnEveryRightStep) {
    UpDownSpriteLock& wheels = ComponentOn<UpDownSpriteLock>("Wheels");
    Key("Wheel 0 Down");
    EXPECT_EQ(wheels.codes[0], 9);
    EXPECT_EQ(Shown("Wheel 0"), "Pictures/Digits/9");
    Key("Wheel 0 Up");
    EXPECT_EQ(wheels.codes[0], 0);
    // Wheel 0 has to be back on 9 before wheel 1 steps. The chain has run only once by the check
    // below, so passing 9 earlier did not open the lock on its own.
    Key("Wheel 0 Down");
    Key("Wheel 1 Up");
    EXPECT_EQ(Runs("wheelsOpen"), 1);
    Key("Wheel 1 Up");
    Key("Wheel 1 Down");  // away and back runs it again
    EXPECT_EQ(Runs("wheelsOpen"), 2);
}

// No key is pressed here: the starting symbols are already the answer, and loading the room alone
// must run the chain, exactly once.
TEST_F(CodeLocksTest, SymbolWheelsRightFromTheStartOpenOnce) { EXPECT_EQ(Runs("zeroOpen"), 1); }

}  // namespace
