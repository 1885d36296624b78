// The readers of plain field kinds and of references; see field_codec.h.
#include "platform/scene/field_codec.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/scene/registry.h"

namespace platform {

namespace {

// Reads plain values and resolves references for the field codecs, refusing a value of the wrong
// kind or range instead of converting it. Vectors, rotations and colour lists go through one
// fixed-size float reader, which uses the float codec for every entry. The reference functions
// search the context's id tables, so they can run only once those hold the ids being referred to.
// Code after a Fail relies on that call not returning.
template <size_t N> void ReadFloats(const Json& j, float (&out)[N], LoadContext& ctx, const char* kind) {
    if (!j.is_array() || j.size() != N) ctx.Fail(std::string("expected ") + kind + ", got " + ShownValue(j));
    for (size_t i = 0; i < N; ++i) {
        // An overflowed number is let through here, so that the float reader reports it as out of
        // range under its own index.
        if (!j[i].is_number() && !OverflowedNumber(j[i])) ctx.Fail(std::string("expected ") + kind + ", got " + ShownValue(j));
        FieldScope scope(ctx, "[" + std::to_string(i) + "]");
        FieldCodec<float>::Read(j[i], out[i], ctx);
    }
}

}  // namespace

// --- plain kinds ---

void FieldCodec<bool>::Read(const Json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected bool, got " + ShownValue(j));
    out = j.get<bool>();
}

// Integers beyond an int are refused rather than cut to their low bits.
void FieldCodec<int>::Read(const Json& j, int& out, LoadContext& ctx) {
    // Comes before the kind tests, which would otherwise report such a number as not being an int.
    if (std::optional<std::string> number = OverflowedNumber(j)) ctx.Fail(*number + " is out of range for int");
    // Unsigned values also count as integers, so they are tested first: 18446744073709551615 read
    // as a signed 64-bit value would turn into -1 and pass the range test.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX))
            ctx.Fail(ShownValue(j) + " is out of range for int");
    } else if (j.is_number_integer()) {
        std::int64_t v = j.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) ctx.Fail(ShownValue(j) + " is out of range for int");
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>() &&
               std::fabs(j.get<double>()) > INT_MAX) {
        ctx.Fail(NumberText(j.get<double>()) + " is out of range for int");  // too many digits for any integer
    } else {
        // A fraction such as 1.5 ends here, and so does 2.0: a number written as a float is not
        // taken for an int even when whole.
        ctx.Fail("expected int, got " + ShownValue(j));
    }
    out = j.get<int>();
}

// Numbers beyond a float's range would load as infinities.
void FieldCodec<float>::Read(const Json& j, float& out, LoadContext& ctx) {
    if (std::optional<std::string> number = OverflowedNumber(j)) ctx.Fail(*number + " is out of range for float");
    if (!j.is_number()) ctx.Fail("expected float, got " + ShownValue(j));
    double v = j.get<double>();
    // Tested while still a double: 1e39 is finite there but beyond a float's largest value, about
    // 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) ctx.Fail(NumberText(v) + " is out of range for float");
    out = static_cast<float>(v);
}

void FieldCodec<double>::Read(const Json& j, double& out, LoadContext& ctx) {
    if (std::optional<std::string> number = OverflowedNumber(j)) ctx.Fail(*number + " is out of range for float");
    if (!j.is_number()) ctx.Fail("expected float, got " + ShownValue(j));
    double v = j.get<double>();
    if (!std::isfinite(v)) ctx.Fail(NumberText(v) + " is out of range for float");
    out = v;
}

void FieldCodec<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected string, got " + ShownValue(j));
    out = j.get<std::string>();
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, LoadContext& ctx) {
    float v[2];
    ReadFloats(j, v, ctx, "vector2 [x, y]");
    out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, LoadContext& ctx) {
    float v[3];
    ReadFloats(j, v, ctx, "vector3 [x, y, z]");
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Quat>::Read(const Json& j, Quat& out, LoadContext& ctx) {
    float v[3];
    ReadFloats(j, v, ctx, "rotation [x, y, z] in degrees");
    out = EulerToQuat(Vec3(v[0], v[1], v[2]));
}

// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = s.size() == 7 || s.size() == 9;
        // Searching from index 1 skips the '#'; only hex digits may follow, so stoi below cannot
        // throw.
        ok = ok && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) ctx.Fail("expected colour \"#rrggbb\" or \"#rrggbbaa\", got " + ShownValue(j));
        // For "#ff8000" the pairs at 1, 3 and 5 are 255, 128 and 0, giving 1, about 0.502 and 0,
        // with alpha 1.
        auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        out = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
        return;
    }
    if (j.is_array() && j.size() == 3) {
        float v[3];
        ReadFloats(j, v, ctx, "colour [r, g, b]");
        out = Color(v[0], v[1], v[2], 1);
        return;
    }
    // Every remaining shape lands here, so a number or a list of two is refused with a message
    // naming the four-entry form.
    float v[4];
    ReadFloats(j, v, ctx, "colour [r, g, b, a]");
    out = Color(v[0], v[1], v[2], v[3]);
}

// --- references ---

std::string ComponentTypeName(const std::type_info& type) {
    const TypeInfo* info = Registry::Find(std::type_index(type));
    // An unregistered type falls back to the compiler's own name for it, which may not be
    // readable.
    return info ? info->name : type.name();
}

// Object ids are searched first; a component's id also works and stands for the object that owns
// it.
void ResolveReference(const std::string& id, SceneObject** slot, LoadContext& ctx) {
    auto o = ctx.objectIds.find(id);
    if (o != ctx.objectIds.end()) { *slot = o->second; return; }
    auto c = ctx.componentIds.find(id);
    if (c != ctx.componentIds.end()) { *slot = &c->second->object(); return; }
    ctx.Fail("no object with id '" + id + "' in this file");
}

void ResolveReference(const std::string& id, Transform** slot, LoadContext& ctx) {
    SceneObject* o = nullptr;
    ResolveReference(id, &o, ctx);
    *slot = &o->transform;
}

// Searches component ids first, the reverse of the object lookup, so an id in both tables means
// the component here. The result may be of another type than asked for, which the caller must
// check.
Component* ResolveComponentId(const std::string& id, const std::function<Component*(SceneObject&)>& pick,
                              const std::string& typeName, LoadContext& ctx) {
    auto c = ctx.componentIds.find(id);
    if (c != ctx.componentIds.end()) return c->second;
    auto o = ctx.objectIds.find(id);
    if (o == ctx.objectIds.end()) ctx.Fail("no object or component with id '" + id + "' in this file");
    Component* found = pick(*o->second);
    if (!found) ctx.Fail("object '" + id + "' has no " + typeName);
    return found;
}

}  // namespace platform
