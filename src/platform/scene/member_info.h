// One named member of a component or record type, as the registry keeps it: how it is read,
// copied and checked, and what stored document keys it holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/clone_map.h"
#include "platform/scene/json.h"
#include "platform/scene/load_context.h"

namespace platform {

// One named member of a component or record type.
template <class Owner> struct MemberInfo {
    std::string name;
    std::string kind;
    std::function<void(Owner&, const Json&, LoadContext&)> read;
    std::function<void(Owner&, const Owner&, const CloneMap&)> copy;
    std::function<void(Owner&)> invoke;  // set for operations (buttons call them by name)
    // Checks the loaded value (declared checks, then records inside it); may be empty.
    std::function<void(const Owner&, LoadContext&)> check;
    bool required = false;  // a reference the component cannot work without
    // Keys of a stored document this field writes or reads back: the kind of document part
    // ("progress"), and every string found in the value (lists and records walked).
    enum class Stored { No, Saves, Restores };
    Stored stored = Stored::No;
    std::string storedPart;
    std::function<void(const Owner&, std::vector<std::string>&)> strings;
    bool isOperation() const { return static_cast<bool>(invoke); }
};

}  // namespace platform
