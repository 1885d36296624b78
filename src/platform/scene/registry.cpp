// The type registry: each registered type by name and by C++ type; see registry.h.
#include "platform/scene/registry.h"

#include <cstdio>

namespace platform {

namespace {

// Holds the table of registered component types and answers lookups in it. Registration runs in
// static initialisers through Registry::Add, which stores a type without its fields; Finalized
// builds the field lists at the first lookup that needs them. The list owns the entries and both
// maps point to them. Field and operation lookups start at the type itself and follow the base
// chain, so the nearest declaration wins.
struct Types {
    std::vector<std::unique_ptr<TypeInfo>> list;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    bool finalized = false;
};

// A local static, built at first use, because registrations in other source files may run before
// this file's own statics.
Types& TheTypes() {
    static Types types;
    return types;
}

// Field lists are built on first use: their kinds may name other registered types.
Types& Finalized() {
    Types& t = TheTypes();
    if (!t.finalized) {
        // Set before the loop, so a declare() that looks up a type by name does not start the
        // build again.
        t.finalized = true;
        for (auto& info : t.list) info->fields = info->declare();
    }
    return t;
}

}  // namespace

// --- types ---

const TypeInfo* TypeInfo::baseInfo() const {
    return base == std::type_index(typeid(void)) ? nullptr : Registry::Find(base);
}

const ComponentField* TypeInfo::FindField(const std::string& fieldName) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& f : t->fields)
            if (f.name == fieldName && !f.isOperation()) return &f;
    return nullptr;
}

const ComponentField* TypeInfo::FindOperation(const std::string& operationName) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& f : t->fields)
            if (f.name == operationName && f.isOperation()) return &f;
    return nullptr;
}

// A type may declare a base's field again to add checks; the base's entry then gives way.
std::vector<const ComponentField*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->baseInfo()) chain.insert(chain.begin(), t);
    std::vector<const ComponentField*> all;
    // Compared by address: if a base and this type both declare "speed", FindField gives this
    // type's entry, so the base's is skipped.
    for (const TypeInfo* t : chain)
        for (auto& f : t->fields)
            if (!f.isOperation() && FindField(f.name) == &f) all.push_back(&f);
    return all;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        if (t == &other) return true;
    return false;
}

void Registry::Add(TypeInfo info) {
    Types& t = TheTypes();
    if (t.byName.count(info.name)) {
        std::fprintf(stderr, "[hollowmere] component type '%s' registered twice\n", info.name.c_str());
        return;
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    t.byName[owned->name] = owned.get();
    t.byType[owned->type] = owned.get();
    t.list.push_back(std::move(owned));
    // The next Finalized rebuilds the field lists, so ComponentField pointers taken before a late
    // Add no longer hold.
    t.finalized = false;
}

const TypeInfo* Registry::Find(const std::string& typeName) {
    Types& t = Finalized();
    auto it = t.byName.find(typeName);
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
    Types& t = TheTypes();  // no field lists needed: safe while they are being built
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const TypeInfo& Registry::TypeOf(const Component& c) {
    Finalized();
    const TypeInfo* info = Find(std::type_index(typeid(c)));
    // An unregistered type is treated as a plain Component, which is registered at the end of this
    // file, so info is not null below.
    if (!info) info = Find(std::type_index(typeid(Component)));
    return *info;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& info : Finalized().list) all.push_back(info.get());
    return all;
}

REGISTER_COMPONENT(Component, Component, FIELD(enabled));

}  // namespace platform
