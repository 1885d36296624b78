// Choosing the current hint stage; see hints_loader.h.
#include "panels/hints_loader.h"

#include "panels/hint_stub.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// Returns the pages of the first stage whose Check passes and keeps its index in currentHint. Null
// entries are skipped but still counted: with three entries and none passing, currentHint becomes
// 3 and the list is empty.
std::vector<platform::SpriteRef> HintsLoader::CheckHints() {
    for (size_t i = 0; i < hintStubs.size(); ++i) {
        HintStub* stub = hintStubs[i];
        if (stub && stub->Check()) {
            currentHint = static_cast<int>(i);
            return stub->hintSprites;
        }
    }
    currentHint = static_cast<int>(hintStubs.size());
    return {};
}

REGISTER_COMPONENT(HintsLoader, platform::Component, FIELD(hintStubs));

}  // namespace hollowmere
