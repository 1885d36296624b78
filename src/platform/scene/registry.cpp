// The type registry and the readers of plain field kinds; see registry.h.
#include "platform/scene/registry.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace platform {

namespace {

struct Types {
    std::vector<std::unique_ptr<TypeInfo>> list;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    bool finalized = false;
};

Types& TheTypes() {
    static Types types;
    return types;
}

// Field lists are built on first use: their kinds may name other registered types.
Types& Finalized() {
    Types& t = TheTypes();
    if (!t.finalized) {
        t.finalized = true;
        for (auto& info : t.list) info->fields = info->declare();
    }
    return t;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n");
    size_t b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

template <size_t N> void ReadFloats(const Json& j, float (&out)[N], LoadContext& ctx, const char* kind) {
    if (!j.is_array() || j.size() != N) ctx.Fail(std::string("expected ") + kind + ", got " + ShownValue(j));
    for (size_t i = 0; i < N; ++i) {
        if (!j[i].is_number() && !OverflowedNumber(j[i])) ctx.Fail(std::string("expected ") + kind + ", got " + ShownValue(j));
        FieldScope scope(ctx, "[" + std::to_string(i) + "]");
        FieldCodec<float>::Read(j[i], out[i], ctx);
    }
}

}  // namespace

// --- context ---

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
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& f : fixups) Guarded(f);
}

namespace {
constexpr char kOverflowMark = '\x01';
constexpr size_t kShownLength = 80;
}  // namespace

std::string MarkOverflowedNumber(const std::string& numberText) { return kOverflowMark + numberText; }

std::optional<std::string> OverflowedNumber(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty() || s[0] != kOverflowMark) return std::nullopt;
    return s.substr(1);
}

std::string ShownValue(const Json& j) {
    if (std::optional<std::string> number = OverflowedNumber(j)) return *number;
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
    return text;
}

std::string NumberText(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

// --- enums ---

EnumNames::EnumNames(const char* commaList) {
    std::stringstream in(commaList);
    std::string item;
    while (std::getline(in, item, ',')) names_.push_back(Trim(item));
}

int EnumNames::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string EnumNames::Joined() const {
    std::string joined;
    for (auto& n : names_) joined += (joined.empty() ? "" : ", ") + n;
    return joined;
}

// --- plain kinds ---

void FieldCodec<bool>::Read(const Json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected bool, got " + ShownValue(j));
    out = j.get<bool>();
}

// Integers beyond an int are refused rather than cut to their low bits.
void FieldCodec<int>::Read(const Json& j, int& out, LoadContext& ctx) {
    if (std::optional<std::string> number = OverflowedNumber(j)) ctx.Fail(*number + " is out of range for int");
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
        ctx.Fail("expected int, got " + ShownValue(j));
    }
    out = j.get<int>();
}

// Numbers beyond a float's range would load as infinities.
void FieldCodec<float>::Read(const Json& j, float& out, LoadContext& ctx) {
    if (std::optional<std::string> number = OverflowedNumber(j)) ctx.Fail(*number + " is out of range for float");
    if (!j.is_number()) ctx.Fail("expected float, got " + ShownValue(j));
    double v = j.get<double>();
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

// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) ctx.Fail("expected colour \"#rrggbb\" or \"#rrggbbaa\", got " + ShownValue(j));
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
    float v[4];
    ReadFloats(j, v, ctx, "colour [r, g, b, a]");
    out = Color(v[0], v[1], v[2], v[3]);
}

// --- references ---

std::string ComponentTypeName(const std::type_info& type) {
    const TypeInfo* info = Registry::Find(std::type_index(type));
    return info ? info->name : type.name();
}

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
