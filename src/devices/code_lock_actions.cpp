// Enter actions: the code to the lock, then the action's own chain.
#include "devices/code_lock_actions.h"

#include "devices/code_locks.h"
#include "devices/required_references.h"
#include "platform/scene/registry.h"

namespace hollowmere {

void EnterFixedSizeCode::DoAction() {
    fixedSizeCodeLock->EnterCode(code);
    NextAction();
}

void EnterLEDCode::DoAction() {
    ledCodeLock->EnterCode(code);
    NextAction();
}

void EnterSequence::DoAction() {
    sequenceLock->EnterCode(code);
    NextAction();
}

void EnterSequenceSprite::DoAction() {
    sequenceSprite->EnterCode(code);
    NextAction();
}

void EnterUpDownSprite::DoAction() {
    upDownSpriteLock->EnterCode(pos, isUp);
    NextAction();
}

std::optional<platform::ContentProblem> EnterFixedSizeCode::CheckLoaded() const { return FirstMissing({{"fixedSizeCodeLock", fixedSizeCodeLock}}); }
std::optional<platform::ContentProblem> EnterLEDCode::CheckLoaded() const { return FirstMissing({{"ledCodeLock", ledCodeLock}}); }
std::optional<platform::ContentProblem> EnterSequence::CheckLoaded() const { return FirstMissing({{"sequenceLock", sequenceLock}}); }
std::optional<platform::ContentProblem> EnterSequenceSprite::CheckLoaded() const { return FirstMissing({{"sequenceSprite", sequenceSprite}}); }
std::optional<platform::ContentProblem> EnterUpDownSprite::CheckLoaded() const { return FirstMissing({{"upDownSpriteLock", upDownSpriteLock}}); }

REGISTER_COMPONENT(EnterFixedSizeCode, ObjectAction, FIELD(fixedSizeCodeLock), FIELD(code));
REGISTER_COMPONENT(EnterLEDCode, ObjectAction, FIELD(ledCodeLock), FIELD(code));
REGISTER_COMPONENT(EnterSequence, ObjectAction, FIELD(sequenceLock), FIELD(code));
REGISTER_COMPONENT(EnterSequenceSprite, ObjectAction, FIELD(sequenceSprite), FIELD(code));
REGISTER_COMPONENT(EnterUpDownSprite, ObjectAction, FIELD(upDownSpriteLock), FIELD(pos), FIELD(isUp));

}  // namespace hollowmere
