// The calculator's arithmetic in 64 bits, its limits, and its digit row.
#include "devices/calculator.h"

#include "platform/render/sprite_renderer.h"

namespace hollowmere {

namespace {

constexpr const char* kValue = "value";

int64_t Candidate(EnterCalculator::Operation op, int64_t current, int64_t v) {
    switch (op) {
        case EnterCalculator::Operation::ADD: return current + v;
        case EnterCalculator::Operation::SUBTRACT: return current - v;
        case EnterCalculator::Operation::MULTIPLY: return current * v;
        case EnterCalculator::Operation::DIVIDE: return v == 0 ? 0 : current / v;
        default: return v;
    }
}

}  // namespace

void Calculator::OnStart() {
    intValues.emplace(kValue, 0);
    result = intValues[kValue];
    UpdateDisplay();
}

void Calculator::Update() {
    auto it = intValues.find(kValue);
    if (it != intValues.end() && it->second != result) {
        result = it->second;
        DrawDigits();
    }
}

void Calculator::TakeValue() {
    auto it = intValues.find(kValue);
    if (it != intValues.end()) result = it->second;
}

bool Calculator::Apply(int64_t candidate) {
    if (candidate < minLimit || candidate > maxLimit) return false;
    result = static_cast<int>(candidate);
    UpdateDisplay();
    return true;
}

// Every operation starts from "value", so a restored number is what the next key works on.
void Calculator::Operate(EnterCalculator::Operation op, int value) {
    TakeValue();
    Apply(Candidate(op, result, value));
}

void Calculator::Add(int value) { Operate(EnterCalculator::Operation::ADD, value); }
void Calculator::Subtract(int value) { Operate(EnterCalculator::Operation::SUBTRACT, value); }
void Calculator::Multiply(int value) { Operate(EnterCalculator::Operation::MULTIPLY, value); }
void Calculator::Divide(int value) { Operate(EnterCalculator::Operation::DIVIDE, value); }
// A reset is applied like the others, within the limits.
void Calculator::Reset(int value) { Operate(EnterCalculator::Operation::RESET, value); }

void Calculator::UpdateDisplay() {
    intValues[kValue] = result;
    DrawDigits();
    NextAction();
}

// Leading zeros stay blank, inner zeros show; a number wider than the row shows its last
// digits, and a digit never reaches past the picture list.
void Calculator::DrawDigits() {
    for (platform::SpriteRenderer* display : displays) display->sprite = nullptr;
    if (displays.empty()) return;
    auto picture = [this](int64_t d) -> platform::SpriteRef {
        return d >= 0 && d <= 9 && static_cast<size_t>(d) < numberSprites.size() ? numberSprites[static_cast<size_t>(d)]
                                                                                  : nullptr;
    };
    if (result <= 0) {
        displays.back()->sprite = picture(0);
        return;
    }
    int64_t rest = result;
    for (size_t i = displays.size(); i-- > 0 && rest > 0;) {
        displays[i]->sprite = picture(rest % 10);
        rest /= 10;
    }
}

void EnterCalculator::DoAction() {
    calculator->Operate(operation, value);
    NextAction();
}

REGISTER_COMPONENT(Calculator, RoomObject, FIELD(displays).Required(), FIELD(numberSprites), FIELD(minLimit),
                   FIELD(maxLimit), FIELD(result));
REGISTER_COMPONENT(EnterCalculator, ObjectAction, FIELD(calculator).Required(), FIELD(operation), FIELD(value));

}  // namespace hollowmere
