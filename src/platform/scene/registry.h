// The field registry: each component type declares its name and fields once, next to
// its class, with REGISTER_COMPONENT(Type, Base, FIELD(a), FIELD(b)...). That one list
// drives loading from scene files, copying objects, and the level checker. OPERATION(m)
// in the same list names a parameterless method that UI buttons may call.
// A field may say what its value must be, checked once the file's references are resolved:
// FIELD(spot).Required() (a reference the component cannot work without; for a list, every
// entry), FIELD(layer).Range(0, 31) (numbers, or each number of a list), FIELD(id).Check(fn)
// (fn(value, ctx) returns what is wrong, or nothing). Numbers never load as infinities or
// truncated: a value beyond its field's type is an error by itself.
// Value records use REGISTER_RECORD and enums REGISTER_ENUM, in the header that declares them.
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
#include "platform/scene/json.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace platform {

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

// Where the references of a copied subtree point: originals to copies.
struct CloneMap {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    template <class T> T* Map(T* p) const {
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            auto it = objects.find(p);
            return it == objects.end() ? p : it->second;
        } else if constexpr (std::is_same_v<T, Transform>) {
            auto it = objects.find(&p->object());
            return it == objects.end() ? p : &it->second->transform;
        } else {
            auto it = components.find(p);
            return it == components.end() ? p : static_cast<T*>(it->second);
        }
    }
};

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

// Enum names in declaration order, values 0, 1, 2...
class EnumNames {
public:
    explicit EnumNames(const char* commaList);
    int IndexOf(const std::string& name) const;  // -1 if unknown
    const std::vector<std::string>& names() const { return names_; }
    std::string Joined() const;

private:
    std::vector<std::string> names_;
};

template <class T> void CopyValue(T& dst, const T& src, const CloneMap& map);

// A number as level data writes it, for messages ("2.5", "4294967296").
std::string NumberText(double value);
// A value for a message, cut short if long.
std::string ShownValue(const Json& j);
// Level data text is read with numbers too large for a double kept as marked strings, so
// the field that holds one can name it; this gives such a number's text.
std::optional<std::string> OverflowedNumber(const Json& j);
std::string MarkOverflowedNumber(const std::string& numberText);

template <class T> concept Record = requires(T* p) { RecordFieldsOf(p); };
template <class T> concept NamedEnum = std::is_enum_v<T> && requires(T* p) { EnumNamesOf(p); };

template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static void Read(const Json& j, bool& out, LoadContext& ctx);
};
template <> struct FieldCodec<int> {
    static std::string Kind() { return "int"; }
    static void Read(const Json& j, int& out, LoadContext& ctx);
};
template <> struct FieldCodec<float> {
    static std::string Kind() { return "float"; }
    static void Read(const Json& j, float& out, LoadContext& ctx);
};
template <> struct FieldCodec<double> {
    static std::string Kind() { return "float"; }
    static void Read(const Json& j, double& out, LoadContext& ctx);
};
template <> struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static void Read(const Json& j, std::string& out, LoadContext& ctx);
};
template <> struct FieldCodec<Vec2> {
    static std::string Kind() { return "vector2"; }
    static void Read(const Json& j, Vec2& out, LoadContext& ctx);
};
template <> struct FieldCodec<Vec3> {
    static std::string Kind() { return "vector3"; }
    static void Read(const Json& j, Vec3& out, LoadContext& ctx);
};
template <> struct FieldCodec<Color> {
    static std::string Kind() { return "color"; }
    static void Read(const Json& j, Color& out, LoadContext& ctx);
};

template <NamedEnum E> struct FieldCodec<E> {
    static std::string Kind() { return "enum (" + EnumNamesOf(static_cast<E*>(nullptr)).Joined() + ")"; }
    static void Read(const Json& j, E& out, LoadContext& ctx) {
        const EnumNames& names = EnumNamesOf(static_cast<E*>(nullptr));
        int index = j.is_string() ? names.IndexOf(j.get<std::string>()) : -1;
        if (index < 0) ctx.Fail("expected one of " + names.Joined() + ", got " + ShownValue(j));
        out = static_cast<E>(index);
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static std::string Kind() { return "list of " + FieldCodec<T>::Kind(); }
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list (" + Kind() + "), got " + ShownValue(j));
        out.clear();
        out.resize(j.size());  // sized before reading: fix-ups hold element addresses
        for (size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], map);
    }
};

template <class T, size_t N> struct FieldCodec<std::array<T, N>> {
    static std::string Kind() { return "array of " + std::to_string(N) + " " + FieldCodec<T>::Kind(); }
    static void Read(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.Fail("expected " + Kind() + ", got " + ShownValue(j));
        for (size_t i = 0; i < N; ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static void Copy(std::array<T, N>& dst, const std::array<T, N>& src, const CloneMap& map) {
        for (size_t i = 0; i < N; ++i) CopyValue(dst[i], src[i], map);
    }
};

template <Record R> struct FieldCodec<R> {
    static std::string Kind() { return "record"; }
    static void Read(const Json& j, R& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected a record (object), got " + ShownValue(j));
        const auto& fields = RecordFieldsOf(static_cast<R*>(nullptr));
        for (auto it = j.begin(); it != j.end(); ++it) {
            const MemberInfo<R>* field = nullptr;
            for (auto& f : fields)
                if (f.name == it.key()) field = &f;
            FieldScope scope(ctx, it.key());
            if (!field) ctx.Fail("unknown field");
            field->read(out, it.value(), ctx);
        }
    }
    static void Copy(R& dst, const R& src, const CloneMap& map) {
        for (auto& f : RecordFieldsOf(static_cast<R*>(nullptr))) f.copy(dst, src, map);
    }
    static void Check(const R& value, LoadContext& ctx) {
        for (auto& f : RecordFieldsOf(static_cast<R*>(nullptr)))
            if (f.check) {
                FieldScope scope(ctx, f.name);
                f.check(value, ctx);
            }
    }
};

// References by id: a component id, or an object id (its first component of the type).
void ResolveReference(const std::string& id, SceneObject** slot, LoadContext& ctx);
void ResolveReference(const std::string& id, Transform** slot, LoadContext& ctx);
Component* ResolveComponentId(const std::string& id, const std::function<Component*(SceneObject&)>& pick,
                              const std::string& typeName, LoadContext& ctx);
std::string ComponentTypeName(const std::type_info& type);

template <class T> struct FieldCodec<T*> {
    static_assert(std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>,
                  "references point at objects, transforms or components");
    static std::string Kind() {
        if constexpr (std::is_same_v<T, SceneObject>) return "reference to object";
        else if constexpr (std::is_same_v<T, Transform>) return "reference to transform";
        else return "reference to " + ComponentTypeName(typeid(T));
    }
    static void Read(const Json& j, T*& out, LoadContext& ctx) {
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected an id (string) or null, got " + ShownValue(j));
        std::string id = j.get<std::string>();
        std::string objectPath = ctx.objectPath;
        std::vector<std::string> fieldPath = ctx.fieldPath;
        T** slot = &out;
        ctx.Defer([id, objectPath, fieldPath, slot, &ctx] {
            LoadContext& located = ctx;  // resolved later: put back where the reference was written
            located.objectPath = objectPath;
            located.fieldPath = fieldPath;
            if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>) {
                ResolveReference(id, slot, located);
            } else {
                Component* c = ResolveComponentId(
                    id, [](SceneObject& o) -> Component* { return o.GetComponent<T>(); },
                    ComponentTypeName(typeid(T)), located);
                *slot = dynamic_cast<T*>(c);
                if (!*slot) located.Fail("'" + id + "' is not a " + ComponentTypeName(typeid(T)));
            }
        });
    }
    static void Copy(T*& dst, T* const& src, const CloneMap& map) { dst = map.Map(src); }
};

template <class T> void CopyValue(T& dst, const T& src, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Copy(dst, src, map); })
        FieldCodec<T>::Copy(dst, src, map);
    else
        dst = src;
}

template <class T> using FieldOwner = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

// The single values a declared check looks at: a list's or an array's entries, else the value.
template <class T> struct LeafOf { using type = T; };
template <class T> struct LeafOf<std::vector<T>> { using type = T; };
template <class T, size_t N> struct LeafOf<std::array<T, N>> { using type = T; };
template <class T> using Leaf = typename LeafOf<T>::type;

template <class L> using LeafCheck = std::function<std::optional<std::string>(const L&, const LoadContext&)>;

// Runs the declared checks on every single value, then the checks of the records inside.
template <class T, class L> void CheckValue(const T& value, const std::vector<LeafCheck<L>>& checks, LoadContext& ctx) {
    if constexpr (!std::is_same_v<T, L>) {
        for (size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            CheckValue(value[i], checks, ctx);
        }
    } else {
        for (auto& check : checks)
            if (std::optional<std::string> what = check(value, ctx)) ctx.Report(*what);
        if constexpr (requires { FieldCodec<T>::Check(value, ctx); }) FieldCodec<T>::Check(value, ctx);
    }
}

// Every string inside a value: itself, a list's or array's entries, a record's fields.
template <class T> void CollectStrings(const T& value, std::vector<std::string>& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.push_back(value);
    } else if constexpr (!std::is_same_v<T, Leaf<T>>) {
        for (const auto& entry : value) CollectStrings(entry, out);
    } else if constexpr (Record<T>) {
        for (auto& f : RecordFieldsOf(static_cast<T*>(nullptr)))
            if (f.strings) f.strings(value, out);
    }
}

// What FIELD(member) makes: the member's reader, copier and checks, with the declarations
// .Required(), .Range(lo, hi) and .Check(fn) chained on; turns into the registry's entry.
template <class Self, class M> class FieldDecl {
public:
    using Owner = FieldOwner<Self>;
    using L = Leaf<M>;

    FieldDecl(const char* name, M Self::*member) : name_(name), member_(member) {}

    FieldDecl Required() const {
        static_assert(std::is_pointer_v<L>, "only references can be required");
        FieldDecl d = *this;
        d.required_ = true;
        d.checks_.push_back([](const L& p, const LoadContext&) -> std::optional<std::string> {
            if (p) return std::nullopt;
            return std::string("required reference is not set");
        });
        return d;
    }

    FieldDecl Range(double lo, double hi) const {
        static_assert(std::is_arithmetic_v<L>, "ranges are for numbers");
        FieldDecl d = *this;
        d.checks_.push_back([lo, hi](const L& v, const LoadContext&) -> std::optional<std::string> {
            double x = static_cast<double>(v);
            if (x >= lo && x <= hi) return std::nullopt;
            return NumberText(x) + " is outside " + NumberText(lo) + ".." + NumberText(hi);
        });
        return d;
    }

    // The keys in this field are written to (or read back from) the part of a stored
    // document; the level checker pairs the two over a room.
    FieldDecl Saves(const char* part) const { return WithStored(MemberInfo<Owner>::Stored::Saves, part); }
    FieldDecl Restores(const char* part) const { return WithStored(MemberInfo<Owner>::Stored::Restores, part); }

    template <class F> FieldDecl Check(F fn) const {
        FieldDecl d = *this;
        d.checks_.push_back(LeafCheck<L>(std::move(fn)));
        return d;
    }

    operator MemberInfo<Owner>() const {
        MemberInfo<Owner> info;
        M Self::*member = member_;
        info.name = name_;
        info.kind = FieldCodec<M>::Kind();
        info.required = required_;
        info.read = [member](Owner& o, const Json& j, LoadContext& ctx) {
            FieldCodec<M>::Read(j, static_cast<Self&>(o).*member, ctx);
        };
        info.copy = [member](Owner& dst, const Owner& src, const CloneMap& map) {
            CopyValue(static_cast<Self&>(dst).*member, static_cast<const Self&>(src).*member, map);
        };
        info.check = [member, checks = checks_](const Owner& o, LoadContext& ctx) {
            CheckValue<M, L>(static_cast<const Self&>(o).*member, checks, ctx);
        };
        info.stored = stored_;
        info.storedPart = storedPart_;
        info.strings = [member](const Owner& o, std::vector<std::string>& out) {
            CollectStrings(static_cast<const Self&>(o).*member, out);
        };
        return info;
    }

private:
    FieldDecl WithStored(typename MemberInfo<Owner>::Stored way, const char* part) const {
        FieldDecl d = *this;
        d.stored_ = way;
        d.storedPart_ = part;
        return d;
    }

    typename MemberInfo<Owner>::Stored stored_ = MemberInfo<Owner>::Stored::No;
    std::string storedPart_;
    const char* name_;
    M Self::*member_;
    bool required_ = false;
    std::vector<LeafCheck<L>> checks_;
};

template <class Self, class M, class C> FieldDecl<Self, M> MakeField(const char* name, M C::*member) {
    return FieldDecl<Self, M>(name, static_cast<M Self::*>(member));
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
