// How one field value is read from a scene file and copied with its object: a FieldCodec per
// kind of value (plain kinds, named enums, lists, arrays, records, references).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/component.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/json.h"
#include "platform/scene/load_context.h"
#include "platform/scene/member_info.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/value_text.h"

namespace platform {

// Turns JSON values into C++ fields and copies fields between objects, with the codec chosen by
// the field's type at compile time. Lists, arrays and records hand their parts to the codecs of
// the parts' own types, so nested kinds compose. A reference is not looked up while reading: its
// codec defers a lookup by id that later writes to the field's address, so the storage must stay
// in place until then. CopyValue uses a codec's Copy where there is one and plain assignment
// otherwise, and CloneMap redirects references that point inside the copied subtree.
template <class T> void CopyValue(T& dst, const T& src, const CloneMap& map);

// Holds for a type with a RecordFieldsOf overload, as REGISTER_RECORD defines. The pointer
// argument only selects the overload, so callers pass a null one.
template <class T> concept Record = requires(T* p) { RecordFieldsOf(p); };
template <class T> concept NamedEnum = std::is_enum_v<T> && requires(T* p) { EnumNamesOf(p); };

// Left undefined, so a field of a kind without a codec fails to compile instead of loading
// wrongly.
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
// Shares its kind name with float; the two differ only in the range they accept.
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
// A rotation is written as level data writes every rotation: Euler angles in degrees.
template <> struct FieldCodec<Quat> {
    static std::string Kind() { return "rotation"; }
    static void Read(const Json& j, Quat& out, LoadContext& ctx);
};
template <> struct FieldCodec<Color> {
    static std::string Kind() { return "color"; }
    static void Read(const Json& j, Color& out, LoadContext& ctx);
};

template <NamedEnum E> struct FieldCodec<E> {
    static std::string Kind() { return "enum (" + EnumNamesOf(static_cast<E*>(nullptr)).Joined() + ")"; }
    static void Read(const Json& j, E& out, LoadContext& ctx) {
        const EnumNames& names = EnumNamesOf(static_cast<E*>(nullptr));
        // Anything but a string also gets -1, so a number is refused even if it equals one of the
        // enum's values.
        int index = j.is_string() ? names.IndexOf(j.get<std::string>()) : -1;
        if (index < 0) ctx.Fail("expected one of " + names.Joined() + ", got " + ShownValue(j));
        // With names A, B, C the text "C" gives index 2 and so value 2. This holds only for enums
        // that count up from 0 without gaps.
        out = static_cast<E>(index);
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static std::string Kind() { return "list of " + FieldCodec<T>::Kind(); }
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list (" + Kind() + "), got " + ShownValue(j));
        // Drops old elements first, so that every entry starts from its default and keeps nothing
        // where the JSON leaves a record's field out.
        out.clear();
        out.resize(j.size());  // sized before reading: fix-ups hold element addresses
        for (size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    // Goes element by element, because assigning the whole vector would leave references inside it
    // pointing at the originals.
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], map);
    }
};

template <class T, size_t N> struct FieldCodec<std::array<T, N>> {
    static std::string Kind() { return "array of " + std::to_string(N) + " " + FieldCodec<T>::Kind(); }
    static void Read(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
        // The length must match exactly: a shorter list is refused, not padded with defaults.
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
        // Walks the keys that are present, not the declared fields, so a field the JSON omits
        // keeps the value it had.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const MemberInfo<R>* field = nullptr;
            for (auto& f : fields)
                if (f.name == it.key()) field = &f;
            // Entered before the test for an unknown field, so that the failure is reported under
            // the offending key.
            FieldScope scope(ctx, it.key());
            if (!field) ctx.Fail("unknown field");
            field->read(out, it.value(), ctx);
        }
    }
    // Copies registered fields only; any other member of dst keeps its value.
    static void Copy(R& dst, const R& src, const CloneMap& map) {
        for (auto& f : RecordFieldsOf(static_cast<R*>(nullptr))) f.copy(dst, src, map);
    }
    // Reached from CheckValue, which runs it on each record it meets; a field's own check calls
    // CheckValue again, so records within records are covered too.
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
// Takes pick as a function so that the lookup itself needs no template: pick finds the wanted
// component when the id names an object.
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
        // The field is null until the deferred lookup runs, and stays so for a JSON null.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected an id (string) or null, got " + ShownValue(j));
        std::string id = j.get<std::string>();
        // Copied now, because the context's paths will have moved on to other fields by the time
        // the lookup runs.
        std::string objectPath = ctx.objectPath;
        std::vector<std::string> fieldPath = ctx.fieldPath;
        T** slot = &out;
        // Holds ctx by reference and the field by address, so both must outlive the deferred call.
        ctx.Defer([id, objectPath, fieldPath, slot, &ctx] {
            LoadContext& located = ctx;  // resolved later: put back where the reference was written
            located.objectPath = objectPath;
            located.fieldPath = fieldPath;
            if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>) {
                ResolveReference(id, slot, located);
            } else {
                // A component id is returned whatever its type, so the cast below does the type
                // check: an id naming another kind of component gives null and fails.
                Component* c = ResolveComponentId(
                    id, [](SceneObject& o) -> Component* { return o.GetComponent<T>(); },
                    ComponentTypeName(typeid(T)), located);
                *slot = dynamic_cast<T*>(c);
                if (!*slot) located.Fail("'" + id + "' is not a " + ComponentTypeName(typeid(T)));
            }
        });
    }
    // A reference to something outside the copied subtree is kept as it is, so the copy shares
    // that target with its original.
    static void Copy(T*& dst, T* const& src, const CloneMap& map) { dst = map.Map(src); }
};

// Declared ahead at the top because the list and array codecs call it for their elements, which
// may be lists, records or references themselves.
template <class T> void CopyValue(T& dst, const T& src, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Copy(dst, src, map); })
        FieldCodec<T>::Copy(dst, src, map);
    else
        dst = src;
}

}  // namespace platform
