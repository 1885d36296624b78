// One stage of a room's hints: the pages shown while the stage is unsolved, and the condition
// that says it still is (every checker passes; no checkers at all always passes).
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace hollowmere {

class ObjectChecker;

class HintStub : public platform::Component {
public:
    std::vector<platform::SpriteRef> hintSprites;  // the pages, at least one
    std::vector<ObjectChecker*> objectCheckers;

    // Checkers in order, stopping at the first that fails.
    bool Check() const;
};

}  // namespace hollowmere
