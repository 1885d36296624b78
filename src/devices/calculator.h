// A number worked by arithmetic keys, shown on a row of digit pictures (leading zeros blank,
// negatives as 0). Every applied change mirrors the number into "value" and runs the
// calculator's chain, where checkers compare it with the answer. A result outside
// [minLimit, maxLimit] is refused and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class Calculator;

class EnterCalculator : public ObjectAction {
public:
    enum class Operation { ADD = 0, SUBTRACT = 1, MULTIPLY = 2, DIVIDE = 3, RESET = 4 };

    Calculator* calculator = nullptr;
    Operation operation = Operation::ADD;
    int value = 0;

protected:
    void DoAction() override;
};
REGISTER_ENUM(EnterCalculator::Operation, ADD, SUBTRACT, MULTIPLY, DIVIDE, RESET)

class Calculator : public RoomObject {
public:
    std::vector<platform::SpriteRenderer*> displays;  // most significant first
    std::vector<platform::SpriteRef> numberSprites;   // numberSprites[d] is digit d
    int minLimit = 0;
    int maxLimit = 999;
    int result = 0;  // runtime: the number shown; the int "value" mirrors it

    void Add(int value);
    void Subtract(int value);
    void Multiply(int value);
    void Divide(int value);
    // Sets the number outright; RoomObject's Reset stays as it is.
    void Reset(int value);
    using RoomObject::Reset;
    void UpdateDisplay();
    // The operation on the number from "value"; refused outside the limits.
    void Operate(EnterCalculator::Operation op, int value);

    // Applies a candidate within the limits: the number, its pictures, the chain. False
    // (and nothing changed) when the candidate lies outside them.
    bool Apply(int64_t candidate);

    void OnStart() override;
    // A restored "value" is shown and computed from, without running the chain.
    void Update() override;

private:
    // "value" is the authority: a restore writes it, and the next operation starts from it.
    void TakeValue();
    void DrawDigits();
};


}  // namespace hollowmere
