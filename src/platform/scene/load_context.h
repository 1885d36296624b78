// Where a value is being read from while a scene file loads: the file, the object's path and
// the field's, for messages that name all three; the ids and reference fix-ups of the file
// being built; and the problems collected while the level checker runs.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Component;
class SceneObject;

// Where a value is being read from, for error messages and for reference fix-ups.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::vector<std::string> fieldPath;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] static void FailAt(const std::string& where, const std::string& what);
    // A fault that need not stop the reading: thrown like Fail, or, while problems are being
    // collected (the level checker), noted and the load goes on.
    void Report(const std::string& what);
    // Runs a step of the load; with problems collected, a fault in it is noted and the load
    // goes on after the step.
    void Guarded(const std::function<void()>& step);

    // While set, faults are collected here instead of stopping the load (one line each).
    static void CollectProblems(std::vector<std::string>* sink);
    static std::vector<std::string>* problemSink();

    // Reference fix-ups run once every object of the file exists.
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();

    std::unordered_map<std::string, SceneObject*> objectIds;
    std::unordered_map<std::string, Component*> componentIds;
    // Every component built, with its file and its object's path, for the checks after
    // fix-ups. A prefab loaded inside another file hands its list to the outer file, whose
    // overrides may still set the fields.
    struct Built {
        Component* component;
        std::string file;
        std::string objectPath;
    };
    std::vector<Built> built;
    LoadContext* outer = nullptr;
    // The component whose fields are being checked (for checks that look at its room).
    const Component* checking = nullptr;
    // Fields already set through a copy's overrides, by component and field name.
    std::set<std::pair<const Component*, std::string>> overridden;

private:
    std::vector<std::function<void()>> fixups_;
};

// Pushes a field name (or "[i]") onto the context's path for the scope of a read.
struct FieldScope {
    FieldScope(LoadContext& c, std::string part) : ctx(c) { ctx.fieldPath.push_back(std::move(part)); }
    ~FieldScope() { ctx.fieldPath.pop_back(); }
    LoadContext& ctx;
};

}  // namespace platform
