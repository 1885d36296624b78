// The field registry: each component type declares its name and fields once, next to
// its class, with REGISTER_COMPONENT(Type, Base, FIELD(a), FIELD(b)...). That one list
// drives loading from scene files, copying objects, and the level checker. OPERATION(m)
// in the same list names a parameterless method that UI buttons may call.
// Value records use REGISTER_RECORD and enums REGISTER_ENUM, in the header that declares them.
// How one value is read and copied lives in field_codec.h, where it is read from in
// load_context.h; this header includes both.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/json.h"
#include "platform/scene/load_context.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace platform {

template <class T> using FieldOwner = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

template <class Self, class M, class C> MemberInfo<FieldOwner<Self>> MakeField(const char* name, M C::*member) {
    using Owner = FieldOwner<Self>;
    MemberInfo<Owner> info;
    info.name = name;
    info.kind = FieldCodec<M>::Kind();
    info.read = [member](Owner& o, const Json& j, LoadContext& ctx) {
        FieldCodec<M>::Read(j, static_cast<Self&>(o).*member, ctx);
    };
    info.copy = [member](Owner& dst, const Owner& src, const CloneMap& map) {
        CopyValue(static_cast<Self&>(dst).*member, static_cast<const Self&>(src).*member, map);
    };
    return info;
}

template <class Self, class C> MemberInfo<Component> MakeOperation(const char* name, void (C::*method)()) {
    static_assert(std::is_base_of_v<Component, Self>, "operations belong to components");
    MemberInfo<Component> info;
    info.name = name;
    info.kind = "operation";
    info.invoke = [method](Component& c) { (static_cast<Self&>(c).*method)(); };
    return info;
}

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

#define FIELD(member) ::platform::MakeField<Self>(#member, &Self::member)
#define OPERATION(method) ::platform::MakeOperation<Self>(#method, &Self::method)

#define REGISTER_COMPONENT(Type, Base, ...)                                                        \
    static const ::platform::ComponentRegistration HM_CAT(hmRegistration_, __LINE__) =             \
        ::platform::RegisterComponent<Type, Base>(#Type, [] {                                      \
            using Self [[maybe_unused]] = Type;                                                    \
            return std::vector<::platform::ComponentField>{__VA_ARGS__};                           \
        })

#define REGISTER_RECORD(Type, ...)                                                                 \
    inline const std::vector<::platform::MemberInfo<Type>>& RecordFieldsOf(Type*) {                \
        using Self = Type;                                                                         \
        static const std::vector<::platform::MemberInfo<Type>> fields{__VA_ARGS__};                \
        return fields;                                                                             \
    }

#define REGISTER_ENUM(Type, ...)                                                                   \
    inline const ::platform::EnumNames& EnumNamesOf(Type*) {                                       \
        static const ::platform::EnumNames names(#__VA_ARGS__);                                    \
        return names;                                                                              \
    }
