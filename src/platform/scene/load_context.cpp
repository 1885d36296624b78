// The load context's messages, collected problems and reference fix-ups; see load_context.h.
#include "platform/scene/load_context.h"

#include "platform/scene/runtime.h"

namespace platform {

// Builds the text that names where a value is read from, and throws or collects load faults with
// it. With no sink set, a fault leaves through Fail as a ContentError; with one set, Report
// appends a line and returns, and Guarded catches what its step throws. Path parts "items", "[2]"
// and "name" come out as items[2].name.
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

namespace {
std::vector<std::string>*& Sink() {
    static std::vector<std::string>* sink = nullptr;
    return sink;
}
}  // namespace

void LoadContext::CollectProblems(std::vector<std::string>* sink) { Sink() = sink; }
std::vector<std::string>* LoadContext::problemSink() { return Sink(); }

void LoadContext::Report(const std::string& what) {
    if (!Sink()) Fail(what);
    Sink()->push_back(Where() + ": " + what);
}

void LoadContext::Guarded(const std::function<void()>& step) {
    if (!Sink()) return step();
    // A fault can leave the paths at an inner object, so they are put back for later messages.
    std::string objectPathBefore = objectPath;
    std::vector<std::string> fieldPathBefore = fieldPath;
    try {
        step();
    } catch (const ContentError& e) {
        Sink()->push_back(e.what());
        objectPath = objectPathBefore;
        fieldPath = fieldPathBefore;
    }
}

void LoadContext::RunFixups() {
    // Moved out first, so a fix-up that calls Defer does not change the list being walked.
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& f : fixups) Guarded(f);
}

}  // namespace platform
