// A hint stage's condition; see hint_stub.h.
#include "panels/hint_stub.h"

#include "core/object_action.h"
#include "platform/scene/registry.h"

namespace hollowmere {

bool HintStub::Check() const {
    for (ObjectChecker* checker : objectCheckers)
        if (!checker || !checker->Check()) return false;
    return true;
}

REGISTER_COMPONENT(HintStub, platform::Component, FIELD(hintSprites), FIELD(objectCheckers));

}  // namespace hollowmere
