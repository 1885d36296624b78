// The field registry: each component type declares its name and fields once, next to
// its class, with REGISTER_COMPONENT(Type, Base, FIELD(a), FIELD(b)...). That one list
// drives loading from scene files, copying objects, and the level checker. OPERATION(m)
// in the same list names a parameterless method that UI buttons may call.
// Value records use REGISTER_RECORD and enums REGISTER_ENUM, in the header that declares them.
// What a field may declare is in field_decl.h, how a value is read in field_codec.h, where it is
// read from in load_context.h; this header includes them.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_decl.h"
#include "platform/scene/json.h"
#include "platform/scene/load_context.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace platform {

using ComponentField = MemberInfo<Component>;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::vector<ComponentField> fields;                  // this type's own fields
    std::function<std::vector<ComponentField>()> declare;

    const TypeInfo* baseInfo() const;
    // Own fields first, then the bases' (a field name is looked up the same way).
    const ComponentField* FindField(const std::string& fieldName) const;
    // A parameterless operation declared with OPERATION(name), for buttons bound in scene files.
    const ComponentField* FindOperation(const std::string& operationName) const;
    // Every field, base classes first, in declaration order.
    std::vector<const ComponentField*> AllFields() const;
    bool IsA(const TypeInfo& other) const;
};

class Registry {
public:
    static const TypeInfo* Find(const std::string& typeName);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo& TypeOf(const Component& c);
    static std::vector<const TypeInfo*> All();
    static void Add(TypeInfo info);
};

struct ComponentRegistration {};

template <class T, class Base>
ComponentRegistration RegisterComponent(const char* name, std::function<std::vector<ComponentField>()> declare) {
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base of the registered type");
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.base = std::is_same_v<T, Base> ? std::type_index(typeid(void)) : std::type_index(typeid(Base));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.declare = std::move(declare);
    Registry::Add(std::move(info));
    return {};
}

}  // namespace platform

#define HM_CAT_INNER(a, b) a##b
#define HM_CAT(a, b) HM_CAT_INNER(a, b)

#define REGISTER_COMPONENT(Type, Base, ...)                                                        \
    static const ::platform::ComponentRegistration HM_CAT(hmRegistration_, __LINE__) =             \
        ::platform::RegisterComponent<Type, Base>(#Type, [] {                                      \
            using Self [[maybe_unused]] = Type;                                                    \
            return std::vector<::platform::ComponentField>{__VA_ARGS__};                           \
        })
