// The cipher machine, the calculator and the signal light in a loaded scene: pictures on their
// displays, refused operations, a restored value, and the blink pattern over many rounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_fixture.h"
#include "devices/beeper.h"
#include "devices/calculator.h"
#include "devices/encryptor.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/clock.h"

namespace hollowmere {
namespace {

using platform::SpriteRef;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Digits and results are judged by the sprites on the displays, which a helper turns into a short
// string, so a wrong picture shows up as a wrong character. The cipher machine is driven by codes,
// the calculator by key objects whose actions have chains of their own, and the light by stepping
// the clock to chosen moments. Run counts keep a key's chain apart from the calculator's, which
// matters when an operation is refused.
class CodeDevicesTest : public testing::ActionFixture<> {
protected:
    CodeDevicesTest() : ActionFixture("../devices/code_devices.json") {}

    // What a row of displays shows: a digit, "_" for the empty picture, "." for nothing.
    std::string Row(const std::vector<platform::SpriteRenderer*>& displays, const SpriteRef& empty = nullptr) {
        std::string shown;
        for (auto* d : displays) {
            // A display without a sprite is handled first. The empty picture defaults to null, so
            // with the tests in the other order a bare display would read as an underscore.
            if (!d->sprite) {
                shown += '.';
            } else if (d->sprite == empty) {
                shown += '_';
            } else {
                // A sprite that is none of the ten digits adds no character, which leaves the
                // string too short and fails the comparison.
                for (int digit = 0; digit < 10; ++digit)
                    if (d->sprite == platform::Sprite::Load("Pictures/Digits/" + std::to_string(digit)))
                        shown += static_cast<char>('0' + digit);
            }
        }
        return shown;
    }
    void Type(Encryptor& e, std::initializer_list<int> codes) {
        for (int c : codes) e.EnterCode(c);
    }
    Calculator& calc() { return ComponentOn<Calculator>("Adder"); }
    std::string CalcRow() { return Row(calc().displays); }
    void Press(const std::string& key) { ComponentOn<EnterCalculator>(key).Execute(); }
    int Runs(const std::string& object) { return ComponentOn<ActionRecorder>(object).runs; }
};

TEST_F(CodeDevicesTest, EncryptorTypeAEnciphersFromTheRightAndResetClearsBothRows) {
    Encryptor& cipher = ComponentOn<Encryptor>("Cipher");
    const SpriteRef empty = cipher.emptySprite;
    // Digits come in at the right and push the earlier ones left: 1 then 2 shows __12, and 3 and 4
    // fill the row. The 5 is dropped and does not push the 1 out.
    Type(cipher, {1, 2});
    EXPECT_EQ(Row(cipher.inputDisplays, empty), "__12");
    Type(cipher, {3, 4, 5});
    EXPECT_EQ(Row(cipher.inputDisplays, empty), "1234") << "a fifth digit finds no place";
    // Code -1 enciphers the row, so 1234 gives 2088 on the outputs.
    cipher.EnterCode(-1);
    EXPECT_EQ(Row(cipher.outputDisplays), "2088");
    // Code -2 clears both rows, but differently: the inputs go back to the empty picture and the
    // outputs to no sprite at all.
    cipher.EnterCode(-2);
    EXPECT_EQ(Row(cipher.inputDisplays, empty), "____");
    EXPECT_EQ(Row(cipher.outputDisplays), "....");
}

TEST_F(CodeDevicesTest, EncipheredDigitsStayDigitsForBothTypesAndAnyLength) {
    struct Case {
        std::vector<int> in;
        EncryptionType type;
        std::vector<int> out;
    } cases[] = {
        {{1, 2, 3, 4}, EncryptionType::A, {2, 0, 8, 8}}, {{1, 2, 3, 4}, EncryptionType::B, {2, 7, 0, 3}},
        {{0, 0, 0, 0}, EncryptionType::A, {7, 2, 9, 0}}, {{0, 0, 0, 0}, EncryptionType::B, {0, 1, 8, 3}},
        {{9}, EncryptionType::A, {8}},                   {{9}, EncryptionType::B, {8}},
    };
    // The all-zero inputs show what position alone adds, 7290 for type A and 0183 for type B. The
    // single 9 shows that the output has as many digits as the input.
    for (const Case& c : cases) EXPECT_EQ(Encryptor::Encipher(c.in, c.type), c.out);
    // Fourteen positions: weights and shifts beyond ten still give digits.
    for (EncryptionType type : {EncryptionType::A, EncryptionType::B})
        for (int d : Encryptor::Encipher(std::vector<int>(14, 0), type)) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 9);
        }
}

TEST_F(CodeDevicesTest, EncryptorWithFewerOutputsThanInputsShowsTheRightmostDigits) {
    Encryptor& cipher = ComponentOn<Encryptor>("Long Cipher");
    for (int i = 0; i < 14; ++i) cipher.EnterCode(0);
    cipher.EnterCode(-1);
    std::vector<int> all = Encryptor::Encipher(std::vector<int>(14, 0), EncryptionType::B);
    std::string tail;
    // Three outputs face fourteen digits, so the last three, at indexes 11 to 13, are the ones
    // expected.
    for (size_t i = 11; i < 14; ++i) tail += static_cast<char>('0' + all[i]);
    EXPECT_EQ(Row(cipher.outputDisplays), tail);
    ComponentOn<EnterEncryptor>("Keys").Execute();
    EXPECT_EQ(Runs("Keys"), 1) << "the key's chain runs whatever the machine did";
}

TEST_F(CodeDevicesTest, CalculatorBlanksLeadingZerosAndShowsZeroOnTheRight) {
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {{"Set 105", "105"}, {"Set 7", "..7"}, {"Set 0", "..0"}};
    // Leading places are left without a sprite, yet a value of 0 still shows one digit at the
    // right.
    for (const auto& c : cases) {
        Press(c.key);
        EXPECT_EQ(CalcRow(), c.shown) << c.key;
    }
}

TEST_F(CodeDevicesTest, CalculatorRefusesResultsPastEitherLimitButTheKeysChainRuns) {
    Press("Set 105");
    // Taken after the first key, so that its own change is not counted against the refused
    // operations.
    const int changes = Runs("Adder");
    const struct {
        const char* key;
        const char* object;
    } refused[] = {
        {"Add 900", "Add 900"},                // past the top
        {"Subtract 200", "Subtract 200"},      // below the bottom
        {"Add Minus 200", "Add Minus 200"},        // an addition can go below the bottom too
        {"Times Huge", "Times Huge"},          // wraps in 32 bits; not in 64
    };
    // From 105, adding 900 would give 1005, too long for three displays, and both ways of taking
    // away 200 would give -95. Each refusal leaves 105 in place, so every key starts from the same
    // number.
    for (const auto& r : refused) {
        Press(r.key);
        EXPECT_EQ(calc().result, 105) << r.key;
        EXPECT_EQ(Runs(r.object), 1) << r.key << ": the action's own chain still runs";
    }
    EXPECT_EQ(Runs("Adder"), changes) << "a refused operation runs no chain of the calculator";
    EXPECT_EQ(calc().intValues.at("value"), 105);
    EXPECT_EQ(CalcRow(), "105");
    Press("Divide By 2");
    // The division drops the remainder: 105 / 2 gives 52.
    EXPECT_EQ(calc().result, 52);
    Press("Divide By 0");
    EXPECT_EQ(calc().result, 0) << "a divisor of 0 gives 0";
    // Both divisions count as changes, the one by 0 included, so the calculator's chain ran once
    // for each.
    EXPECT_EQ(Runs("Adder"), changes + 2);
}

TEST_F(CodeDevicesTest, CalculatorShowsAndComputesFromARestoredValue) {
    Press("Set 7");
    calc().intValues["value"] = 42;  // what a restore writes
    // Nothing has told the calculator of the new map entry; the next frame has to pick it up and
    // redraw.
    rt.Frame();
    EXPECT_EQ(CalcRow(), ".42");
    Press("Add 1");
    // 43 is 42 + 1. Computing from the earlier 7 would give 8.
    EXPECT_EQ(calc().result, 43);
    EXPECT_EQ(CalcRow(), ".43");
}

TEST_F(CodeDevicesTest, BeeperKeepsItsBeatOverManyRoundsAndRestartsWhenShownAgain) {
    Beeper& beeper = ComponentOn<Beeper>("Signal");
    platform::SceneObject& lamp = ObjectNamed("Signal Lamp");
    auto* display = lamp.GetComponent<platform::SpriteRenderer>();
    ASSERT_NEAR(beeper.Period(), 1.7, 1e-6);
    const double start = platform::Time::time();  // the light's first frame
    // (seconds into a round, lit, red) for the round's landmarks.
    const struct {
        double at;
        bool lit;
        bool red;
    } beats[] = {{0.1, true, true}, {0.25, false, true}, {0.4, true, true}, {0.7, false, true},
                 {1.1, true, false}, {1.45, false, false}};
    // Round 10 begins 17 s after the start, so a small error in each round would have added up by
    // then.
    for (int round : {0, 10}) {
        for (const auto& b : beats) {
            // Counted from the start rather than from the last landmark, so frame rounding does
            // not build up in the test itself. The tiny margin in the loop keeps floating-point
            // error from costing an extra frame.
            const double when = start + round * 1.7 + b.at;
            while (platform::Time::time() + 1e-9 < when) rt.Frame();
            SCOPED_TRACE(std::to_string(round) + " rounds on, " + std::to_string(b.at) + " s in");
            EXPECT_EQ(lamp.activeSelf(), b.lit);
            EXPECT_EQ(display->color.r > 0.5f, b.red);
        }
    }
    // Hidden in the middle of a round and shown again: the first red flash comes first.
    ObjectNamed("Signal").SetActive(false);
    rt.RunFrames(40);
    ObjectNamed("Signal").SetActive(true);
    // Six frames are 0.1 s, the same moment as the first landmark of a round.
    rt.RunFrames(6);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_GT(display->color.r, 0.5f);
    rt.RunFrames(9);  // 0.25 s after showing: the gap after the first flash
    EXPECT_FALSE(lamp.activeSelf());
}

}  // namespace
}  // namespace hollowmere
