// The references a device or action cannot work without, checked once its file's references
// are resolved: a missing one stops the load naming the file, the object and the field.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>
#include <optional>
#include <utility>

#include "platform/scene/component.h"

namespace hollowmere {

// The first of (field name, reference) that is unset, as the load's complaint.
inline std::optional<platform::ContentProblem> FirstMissing(
    std::initializer_list<std::pair<const char*, const void*>> fields) {
    for (const auto& [name, reference] : fields)
        if (!reference) return platform::ContentProblem{name, "needs a reference"};
    return std::nullopt;
}

// The same over a list of records, naming the record's index and field.
template <class Record, class Get>
std::optional<platform::ContentProblem> FirstMissingIn(const char* list, const std::vector<Record>& records,
                                                       const char* field, Get get) {
    for (size_t i = 0; i < records.size(); ++i)
        if (!get(records[i]))
            return platform::ContentProblem{std::string(list) + "[" + std::to_string(i) + "]." + field,
                                            "needs a reference"};
    return std::nullopt;
}

}  // namespace hollowmere
