// Where a value is being read from while a scene file loads: the file, the object's path and
// the field's, for error messages that name all three, and the ids and reference fix-ups of
// the file being built.
#pragma once

#include <functional>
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

    // Reference fix-ups run once every object of the file exists.
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();

    std::unordered_map<std::string, SceneObject*> objectIds;
    std::unordered_map<std::string, Component*> componentIds;
    // Every component the file built, with its object's path, for the checks after fix-ups.
    std::vector<std::pair<Component*, std::string>> built;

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
