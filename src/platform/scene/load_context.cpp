// Load contexts: where a value is read from, failing with it, and the reference fix-ups; see
// load_context.h.
#include "platform/scene/load_context.h"

#include "platform/scene/runtime.h"

namespace platform {

// --- context ---

std::string LoadContext::Where() const {
    std::string where = file + ": object '" + objectPath + "'";
    if (!fieldPath.empty()) {
        std::string field;
        for (const std::string& part : fieldPath) field += (part[0] == '[' || field.empty()) ? part : "." + part;
        where += ", field '" + field + "'";
    }
    return where;
}

void LoadContext::Fail(const std::string& what) const { FailAt(Where(), what); }

void LoadContext::FailAt(const std::string& where, const std::string& what) {
    throw ContentError(where + ": " + what);
}

void LoadContext::RunFixups() {
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& f : fixups) f();
}

}  // namespace platform
