// A cipher machine fed by keys: typed digits fill its input row from the right, and the
// encipher key writes the enciphered digits on its output row. It never checks an answer and
// never runs its own chain; the player reads the output to work out a code elsewhere.
// Control codes: -2 clears both rows, -1 enciphers, 0 or more types a digit.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

enum class EncryptionType { A = 0, B = 1 };
REGISTER_ENUM(EncryptionType, A, B)

class Encryptor : public RoomObject {
public:
    std::vector<platform::SpriteRenderer*> inputDisplays;
    std::vector<platform::SpriteRenderer*> outputDisplays;
    std::vector<platform::SpriteRef> sprites;  // sprites[d] is digit d
    platform::SpriteRef emptySprite;           // an input position without a digit
    EncryptionType encryptionType = EncryptionType::A;

    std::vector<int> input;   // runtime
    std::vector<int> output;  // runtime

    void EnterCode(int code);
    void EncryptCode();
    void ResetCode();
    void UpdateDisplay();

    void OnStart() override;
    void OnClicked() override {}

    // The enciphered form of a row of digits; every digit comes out in 0..9.
    static std::vector<int> Encipher(const std::vector<int>& digits, EncryptionType type);
};

class EnterEncryptor : public ObjectAction {
public:
    Encryptor* encryptor = nullptr;
    int code = 0;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
