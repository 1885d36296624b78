// Enter actions: the code to the lock, then the action's own chain.
#include "devices/code_lock_actions.h"

#include "devices/code_locks.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// Passes key presses on to the locks: each DoAction gives its lock the configured entry first and
// calls NextAction second, so the chain runs after the lock has taken the entry.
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
    // This lock takes a position and a direction instead of a code.
    upDownSpriteLock->EnterCode(pos, isUp);
    NextAction();
}

// The lock fields are marked Required because the DoAction methods use those pointers without a
// null check.
REGISTER_COMPONENT(EnterFixedSizeCode, ObjectAction, FIELD(fixedSizeCodeLock).Required(), FIELD(code));
REGISTER_COMPONENT(EnterLEDCode, ObjectAction, FIELD(ledCodeLock).Required(), FIELD(code));
REGISTER_COMPONENT(EnterSequence, ObjectAction, FIELD(sequenceLock).Required(), FIELD(code));
REGISTER_COMPONENT(EnterSequenceSprite, ObjectAction, FIELD(sequenceSprite).Required(), FIELD(code));
REGISTER_COMPONENT(EnterUpDownSprite, ObjectAction, FIELD(upDownSpriteLock).Required(), FIELD(pos), FIELD(isUp));

}  // namespace hollowmere
