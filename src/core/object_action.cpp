// Running actions: checkers first, then the work, then the next actions.
#include "core/object_action.h"

#include "platform/scene/registry.h"

namespace hollowmere {

void ObjectAction::Execute() {
    for (ObjectChecker* checker : objectCheckers)
        if (!checker->Check()) return;
    DoAction();
}

// Re-reads the array for every entry, as RoomObject::NextAction does.
void ObjectAction::NextAction() {
    for (size_t i = 0; i < nextActions.size(); ++i) nextActions[i]->Execute();
}

void ObjectHider::OnFirstFrame() {
    if (!isSaved_) object().SetActive(false);
}

REGISTER_COMPONENT(ObjectChecker, platform::Component);
REGISTER_COMPONENT(ObjectAction, platform::Component, FIELD(objectCheckers).Required(), FIELD(nextActions).Required());
REGISTER_COMPONENT(ObjectHider, platform::Component);

}  // namespace hollowmere
