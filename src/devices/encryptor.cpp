// The cipher's two types and its rows of digit pictures. A digit's weight grows with its
// place (from the right for type A, from the left for type B) and its shift alternates sign.
#include "devices/encryptor.h"

#include "platform/render/sprite_renderer.h"

namespace hollowmere {

namespace {

// Remainder into 0..9 also for negative sums, which long rows reach.
int Digit(long long x) { return static_cast<int>(((x % 10) + 10) % 10); }

int EncipherDigit(int d, int place, bool evenShiftsUp) {
    long long shift = (place % 2 == 0) == evenShiftsUp ? place : -place;
    return Digit(static_cast<long long>(d) * (place + 2) + shift + 10);
}

// Right-aligned: the last digit on the last display; digits with no display left are not drawn.
void DrawRow(const std::vector<platform::SpriteRenderer*>& displays, const std::vector<int>& digits,
             const std::vector<platform::SpriteRef>& sprites) {
    const long long offset = static_cast<long long>(displays.size()) - static_cast<long long>(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        long long at = static_cast<long long>(i) + offset;
        if (at < 0) continue;
        int d = digits[i];
        displays[static_cast<size_t>(at)]->sprite =
            d >= 0 && static_cast<size_t>(d) < sprites.size() ? sprites[static_cast<size_t>(d)] : nullptr;
    }
}

}  // namespace

std::vector<int> Encryptor::Encipher(const std::vector<int>& digits, EncryptionType type) {
    std::vector<int> out(digits.size());
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (type == EncryptionType::A)
            out[static_cast<size_t>(i)] = EncipherDigit(digits[static_cast<size_t>(i)], n - 1 - i, true);
        else
            out[static_cast<size_t>(i)] = EncipherDigit(digits[static_cast<size_t>(i)], i, false);
    }
    return out;
}

void Encryptor::OnStart() {
    input.clear();
    output.clear();
}

void Encryptor::EnterCode(int code) {
    if (code == -2) {
        ResetCode();
    } else if (code == -1) {
        EncryptCode();
    } else if (code >= 0 && input.size() < inputDisplays.size()) {
        input.push_back(code);
        UpdateDisplay();
    }
}

void Encryptor::EncryptCode() {
    output = Encipher(input, encryptionType);
    UpdateDisplay();
}

void Encryptor::ResetCode() {
    input.clear();
    output.clear();
    UpdateDisplay();
}

void Encryptor::UpdateDisplay() {
    for (platform::SpriteRenderer* display : inputDisplays) display->sprite = emptySprite;
    for (platform::SpriteRenderer* display : outputDisplays) display->sprite = nullptr;
    DrawRow(inputDisplays, input, sprites);
    DrawRow(outputDisplays, output, sprites);
}

void EnterEncryptor::DoAction() {
    encryptor->EnterCode(code);
    NextAction();
}

REGISTER_COMPONENT(Encryptor, RoomObject, FIELD(inputDisplays).Required(), FIELD(outputDisplays).Required(),
                   FIELD(sprites), FIELD(emptySprite), FIELD(encryptionType), FIELD(input), FIELD(output));
REGISTER_COMPONENT(EnterEncryptor, ObjectAction, FIELD(encryptor).Required(), FIELD(code));

}  // namespace hollowmere
