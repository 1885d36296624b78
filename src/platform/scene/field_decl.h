// What FIELD(member) declares in a component's or record's registration: the member's reader,
// copier and checks.
// A field may say what its value must be, checked once the file's references are resolved:
// FIELD(spot).Required() (a reference the component cannot work without; for a list, every
// entry), FIELD(layer).Range(0, 31) (numbers, or each number of a list), FIELD(id).Check(fn)
// (fn(value, ctx) returns what is wrong, or nothing). Numbers never load as infinities or
// truncated: a value beyond its field's type is an error by itself.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/load_context.h"
#include "platform/scene/member_info.h"
#include "platform/scene/value_text.h"

namespace platform {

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

}  // namespace platform

#define FIELD(member) ::platform::MakeField<Self>(#member, &Self::member)
#define OPERATION(method) ::platform::MakeOperation<Self>(#method, &Self::method)

#define REGISTER_RECORD(Type, ...)                                                                 \
    inline const std::vector<::platform::MemberInfo<Type>>& RecordFieldsOf(Type*) {                \
        using Self = Type;                                                                         \
        static const std::vector<::platform::MemberInfo<Type>> fields{__VA_ARGS__};                \
        return fields;                                                                             \
    }
