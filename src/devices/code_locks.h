// Locks fed by keypad keys: each key's chain holds an enter action that hands its code here.
// `FixedSizeCodeLock` shows digits left to right and compares on its check key (-2; -1
// deletes), `LEDCodeLock` edits segment displays one segment at a time (-2/-1 move between
// positions; checkers read the segments' active flags), `SequenceLock` compares key by key,
// `SequenceSprite` lights the pressed buttons of a right sequence and `UpDownSpriteLock`
// steps wheels of symbols. None saves its codes: a rebuilt room starts from the level data.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class CodeLock : public RoomObject {
public:
    void OnClicked() override {}
};

class FixedSizeCodeLock : public CodeLock {
public:
    static constexpr int kCheck = -2;
    static constexpr int kDelete = -1;

    std::vector<platform::SpriteRenderer*> displays;  // one a position, left to right
    std::vector<platform::SpriteRef> sprites;          // sprites[c] shows code c
    platform::SpriteRef emptySprite;
    std::vector<int> answerCodes;
    std::vector<int> codes;  // runtime: entered so far

    void OnStart() override;
    void EnterCode(int code);
    void DeleteCode();
    void CheckCodes();
    void UpdateDisplay();
};

struct LEDSpriteStruct {
    platform::SceneObject* ledSprite = nullptr;  // one segment, shown when on
    bool isOn = false;
};
REGISTER_RECORD(LEDSpriteStruct, FIELD(ledSprite), FIELD(isOn))

struct LEDStruct {
    std::vector<LEDSpriteStruct> ledSprites;
    platform::SceneObject* ledBackground = nullptr;  // shown behind the position being edited
};
REGISTER_RECORD(LEDStruct, FIELD(ledSprites), FIELD(ledBackground))

class LEDCodeLock : public CodeLock {
public:
    static constexpr int kNext = -2;
    static constexpr int kPrevious = -1;

    std::vector<LEDStruct> leds;
    int currentLed = 0;

    void OnStart() override;
    void EnterCode(int code);
    void UpdateDisplay();
};

class SequenceLock : public CodeLock {
public:
    std::vector<int> answerCodes;
    std::vector<int> codes;  // runtime

    void OnStart() override;
    void EnterCode(int code);
};

// Shows its progress to the room's checkers: int "value" is the number of right keys in a
// row (lastCodePos + 1) and bool "isSolved" is true while the whole sequence stands.
class SequenceSprite : public CodeLock {
public:
    std::vector<int> answerCodes;
    std::vector<platform::SpriteRenderer*> spriteButtons;  // spriteButtons[c] is the button of code c
    platform::Color unpressedColor{1, 1, 1, 1};
    platform::Color pressedColor{1, 1, 1, 1};
    int lastCodePos = -1;  // runtime: index of the last right key, -1 for none

    void OnStart() override;
    void EnterCode(int code);

private:
    void Light(int code, const platform::Color& color);
    void Publish();
};

class UpDownSpriteLock : public CodeLock {
public:
    std::vector<platform::SpriteRenderer*> displays;
    std::vector<platform::SpriteRef> sprites;  // the symbols every position cycles through
    std::vector<int> answerCodes;
    std::vector<int> codes;  // runtime: the symbol shown per position

    void OnStart() override;
    // The lock may stand right from the start: it checks once when the room is running.
    void OnFirstFrame() override;
    void EnterCode(int pos, bool isUp);
    void CheckCodes();

private:
    void Show(size_t pos);
};

}  // namespace hollowmere
