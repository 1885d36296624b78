// A room's hint stages in the order the room is solved. The current stage is the first whose
// condition still holds; when none does the room has nothing left to hint at.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace hollowmere {

class HintStub;

class HintsLoader : public platform::Component {
public:
    std::vector<HintStub*> hintStubs;
    int currentHint = 0;  // runtime: the stage found last, or hintStubs.size() for none

    // The pages of the current stage (none when every stage is solved), noting its index.
    std::vector<platform::SpriteRef> CheckHints();

    void OnFirstFrame() override { currentHint = 0; }
};

}  // namespace hollowmere
