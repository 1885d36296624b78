// The keypad locks' codes, comparisons and displays.
#include "devices/code_locks.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

// Turns key codes into lock state and decides when the lock's chain runs. The fixed-size, sequence
// and wheel locks call NextAction only on a match. The sprite sequence calls it after every key
// and leaves the verdict in its published values, and the segment lock does not call it at all.
// Codes used as an index pass through InRange first, so a code without a picture, button or
// segment changes nothing there.
template <class T> bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// --- fixed size ---

void FixedSizeCodeLock::OnStart() { codes.clear(); }

// Negative codes other than the two control keys are not digits: they are ignored.
void FixedSizeCodeLock::EnterCode(int code) {
    if (code == kCheck) {
        CheckCodes();
    } else if (code == kDelete) {
        DeleteCode();
    } else if (code >= 0 && codes.size() < displays.size()) {
        // A full row drops further digits until a delete makes room, so an answer longer than
        // displays cannot be typed.
        codes.push_back(code);
        UpdateDisplay();
    }
}

void FixedSizeCodeLock::DeleteCode() {
    if (codes.empty()) return;
    codes.pop_back();
    UpdateDisplay();
}

void FixedSizeCodeLock::UpdateDisplay() {
    for (size_t i = 0; i < displays.size(); ++i) {
        if (!displays[i]) continue;
        // Blanking first clears a deleted digit and leaves emptySprite where a code has no
        // picture.
        displays[i]->sprite = emptySprite;
        if (i < codes.size() && InRange(sprites, codes[i])) displays[i]->sprite = sprites[codes[i]];
    }
}

void FixedSizeCodeLock::CheckCodes() {
    // The comparison covers length as well as order. The entry stays after either result, so a
    // wrong one can be corrected with the delete key.
    if (codes != answerCodes) return;
    NextAction();
}

// --- segment displays ---

void LEDCodeLock::OnStart() { UpdateDisplay(); }

void LEDCodeLock::EnterCode(int code) {
    if (code == kNext) {
        // The size is made signed before the subtraction: with no leds the limit is -1 and the
        // step is refused, where an unsigned size would wrap to a huge limit.
        if (currentLed >= static_cast<int>(leds.size()) - 1) return;
        ++currentLed;
    } else if (code == kPrevious) {
        if (currentLed <= 0) return;
        --currentLed;
    } else if (InRange(leds, currentLed) && InRange(leds[currentLed].ledSprites, code)) {
        LEDSpriteStruct& segment = leds[currentLed].ledSprites[code];
        // A toggle, so pressing the same segment key twice restores it.
        segment.isOn = !segment.isOn;
    }
    UpdateDisplay();
}

void LEDCodeLock::UpdateDisplay() {
    for (size_t i = 0; i < leds.size(); ++i) {
        if (leds[i].ledBackground) leds[i].ledBackground->SetActive(static_cast<int>(i) == currentLed);
        for (const LEDSpriteStruct& segment : leds[i].ledSprites)
            if (segment.ledSprite) segment.ledSprite->SetActive(segment.isOn);
    }
}

// --- sequence ---

void SequenceLock::OnStart() { codes.clear(); }

void SequenceLock::EnterCode(int code) {
    codes.push_back(code);
    for (size_t i = 0; i < codes.size(); ++i) {
        // The size test makes every key a mismatch when the answer is empty, so an empty answer
        // cannot open the lock.
        if (i < answerCodes.size() && codes[i] == answerCodes[i]) continue;
        codes.clear();
        // The wrong key may itself begin a new try: with answer 1, 2, 3 the keys 1, 2, 1 leave
        // codes holding a single 1, while 1, 2, 5 leave it empty.
        if (!answerCodes.empty() && code == answerCodes.front()) codes.push_back(code);
        return;
    }
    if (codes.size() != answerCodes.size()) return;
    codes.clear();
    NextAction();
}

// --- sequence of sprite buttons ---

void SequenceSprite::OnStart() {
    lastCodePos = -1;
    Publish();
}

void SequenceSprite::Light(int code, const platform::Color& color) {
    if (InRange(spriteButtons, code) && spriteButtons[code]) spriteButtons[code]->color = color;
}

void SequenceSprite::Publish() {
    intValues["value"] = lastCodePos + 1;
    // Without the emptiness test an empty answer would count as solved, since lastCodePos and size
    // - 1 are both -1.
    boolValues["isSolved"] = !answerCodes.empty() && lastCodePos == static_cast<int>(answerCodes.size()) - 1;
}

void SequenceSprite::EnterCode(int code) {
    // Once the sequence is complete this test fails, so one more key starts over: with answer 4, 7
    // solved, another 4 unlights the buttons, relights its own and publishes "value" 1 with
    // "isSolved" false.
    if (lastCodePos < static_cast<int>(answerCodes.size()) - 1) {
        ++lastCodePos;
        if (code == answerCodes[lastCodePos]) {
            Light(code, pressedColor);
            // Published before the chain runs, so its checkers read the state this key produced.
            Publish();
            NextAction();
            return;
        }
    }
    lastCodePos = -1;
    for (platform::SpriteRenderer* button : spriteButtons)
        if (button) button->color = unpressedColor;
    if (!answerCodes.empty() && code == answerCodes.front()) {
        lastCodePos = 0;
        Light(code, pressedColor);
    }
    Publish();
    NextAction();
}

// --- symbol wheels ---

void UpDownSpriteLock::OnStart() {
    // One wheel for each answer position keeps both lists the same length, which the equality in
    // CheckCodes needs.
    codes.assign(answerCodes.size(), 0);
    for (size_t i = 0; i < codes.size(); ++i) Show(i);
}

void UpDownSpriteLock::OnFirstFrame() { CheckCodes(); }

void UpDownSpriteLock::EnterCode(int pos, bool isUp) {
    if (!InRange(codes, pos) || sprites.empty()) return;
    int count = static_cast<int>(sprites.size());
    int& c = codes[pos];
    // Wraps at both ends: with 5 symbols, up from 4 gives 0 and down from 0 gives 4. The
    // empty-list return above keeps down from producing -1.
    c = isUp ? (c + 1 >= count ? 0 : c + 1) : (c - 1 < 0 ? count - 1 : c - 1);
    Show(static_cast<size_t>(pos));
    CheckCodes();
}

void UpDownSpriteLock::Show(size_t pos) {
    // A wheel without a display still turns and still counts in the comparison.
    if (pos < displays.size() && displays[pos] && InRange(sprites, codes[pos])) displays[pos]->sprite = sprites[codes[pos]];
}

void UpDownSpriteLock::CheckCodes() {
    if (codes == answerCodes) NextAction();
}

REGISTER_COMPONENT(CodeLock, RoomObject);
REGISTER_COMPONENT(FixedSizeCodeLock, CodeLock, FIELD(displays), FIELD(sprites), FIELD(emptySprite),
                   FIELD(answerCodes), FIELD(codes));
REGISTER_COMPONENT(LEDCodeLock, CodeLock, FIELD(leds), FIELD(currentLed));
REGISTER_COMPONENT(SequenceLock, CodeLock, FIELD(answerCodes), FIELD(codes));
REGISTER_COMPONENT(SequenceSprite, CodeLock, FIELD(answerCodes), FIELD(spriteButtons), FIELD(unpressedColor),
                   FIELD(pressedColor), FIELD(lastCodePos));
REGISTER_COMPONENT(UpDownSpriteLock, CodeLock, FIELD(displays), FIELD(sprites), FIELD(answerCodes), FIELD(codes));

}  // namespace hollowmere
