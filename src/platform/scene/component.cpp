// Component helpers that need the runtime; see component.h.
#include "platform/scene/component.h"

#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform; }
const std::string& Component::name() const { return owner_->name; }

bool Component::isActiveAndEnabled() const {
    return enabled && !destroyed_ && owner_->activeInHierarchy();
}

const TypeInfo& Component::typeInfo() const { return Registry::TypeOf(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // A routine of an inactive component never starts, as it could never be resumed.
    if (!owner_->activeInHierarchy()) return 0;
    return Runtime::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Runtime::Get().routines().Stop(id); }
void Component::StopAllRoutines() { Runtime::Get().routines().StopAll(this); }

}  // namespace platform
