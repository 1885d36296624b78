// Building objects from scene files, and copying live objects field by field.
#include "platform/scene/scene_file.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

std::unordered_map<std::string, Json>& Cache() {
    static std::unordered_map<std::string, Json> cache;
    return cache;
}

const Json& Parsed(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": file not found");
    std::stringstream text;
    text << in.rdbuf();
    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw ContentError(path + ": not valid JSON: " + e.what());
    }
    return Cache().emplace(path, std::move(doc)).first->second;
}

void CheckKeys(const Json& j, std::initializer_list<const char*> allowed, LoadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : allowed) known = known || it.key() == k;
        if (!known) {
            FieldScope scope(ctx, it.key());
            ctx.Fail("unknown key");
        }
    }
}

void ReadTransform(const Json& j, Transform& t, LoadContext& ctx) {
    FieldScope scope(ctx, "transform");
    if (!j.is_object()) ctx.Fail("expected an object with position, rotation, scale");
    CheckKeys(j, {"position", "rotation", "scale"}, ctx);
    if (j.contains("position")) {
        FieldScope s(ctx, "position");
        FieldCodec<Vec3>::Read(j["position"], t.localPosition, ctx);
    }
    if (j.contains("rotation")) {
        FieldScope s(ctx, "rotation");
        Vec3 euler{0};
        FieldCodec<Vec3>::Read(j["rotation"], euler, ctx);
        t.SetLocalEulerAngles(euler);
    }
    if (j.contains("scale")) {
        FieldScope s(ctx, "scale");
        FieldCodec<Vec3>::Read(j["scale"], t.localScale, ctx);
    }
}

template <class T> void ReadOptional(const Json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return;
    FieldScope scope(ctx, key);
    FieldCodec<T>::Read(j[key], out, ctx);
}

void RememberId(const Json& j, LoadContext& ctx, SceneObject* object, Component* component) {
    if (!j.contains("id")) return;
    FieldScope scope(ctx, "id");
    std::string id;
    FieldCodec<std::string>::Read(j["id"], id, ctx);
    if (ctx.objectIds.count(id) || ctx.componentIds.count(id)) ctx.Fail("id '" + id + "' is used twice");
    if (component)
        ctx.componentIds[id] = component;
    else
        ctx.objectIds[id] = object;
}

void ReadComponent(const Json& j, SceneObject& object, LoadContext& ctx, size_t index) {
    FieldScope scope(ctx, "components[" + std::to_string(index) + "]");
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("a component needs a \"type\" name");
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = Registry::Find(typeName);
    if (!type) ctx.Fail("unknown component type '" + typeName + "'");
    if (!type->create) ctx.Fail("component type '" + typeName + "' cannot be created on its own");
    Component* c = object.AttachComponent(type->create());
    ctx.built.emplace_back(c, ctx.objectPath);
    ctx.fieldPath.back() = typeName;
    RememberId(j, ctx, &object, c);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || it.key() == "id") continue;
        FieldScope field(ctx, it.key());
        const ComponentField* f = type->FindField(it.key());
        if (!f) ctx.Fail("unknown field of " + typeName);
        f->read(*c, it.value(), ctx);
    }
}

SceneObject* BuildObject(const Json& j, Transform* parent, LoadContext& ctx);

// The first component of the type on the object or, searching depth first, below it.
Component* FindComponentOfType(SceneObject& at, const TypeInfo& type) {
    for (auto& c : at.components())
        if (c->typeInfo().IsA(type)) return c.get();
    for (Transform* child : at.transform.children())
        if (Component* c = FindComponentOfType(child->object(), type)) return c;
    return nullptr;
}

// An override sets fields of one component inside a prefab copy, with values (and
// references) read in the placing file: {"type": "Panel", "object": "Child/Path", field: value}.
void ApplyOverride(const Json& j, SceneObject& instance, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("an override needs the \"type\" of the component it sets");
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = Registry::Find(typeName);
    if (!type) ctx.Fail("unknown component type '" + typeName + "'");
    SceneObject* at = &instance;
    if (j.contains("object")) {
        FieldScope scope(ctx, "object");
        std::string path;
        FieldCodec<std::string>::Read(j["object"], path, ctx);
        at = instance.Find(path);
        if (!at) ctx.Fail("the prefab has no object '" + path + "'");
    }
    Component* target = FindComponentOfType(*at, *type);
    if (!target) ctx.Fail("the prefab has no " + typeName + " there");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || it.key() == "object") continue;
        FieldScope field(ctx, typeName + "." + it.key());
        const ComponentField* f = type->FindField(it.key());
        if (!f) ctx.Fail("unknown field of " + typeName);
        f->read(*target, it.value(), ctx);
    }
}

SceneObject* BuildPrefabInstance(const Json& j, Transform* parent, LoadContext& ctx) {
    CheckKeys(j, {"prefab", "id", "name", "active", "tag", "transform", "children", "overrides"}, ctx);
    std::string prefab;
    {
        FieldScope scope(ctx, "prefab");
        FieldCodec<std::string>::Read(j["prefab"], prefab, ctx);
    }
    auto roots = SceneFile::LoadObjects(Resources::PrefabPath(prefab), parent);
    if (roots.size() != 1) ctx.Fail("prefab '" + prefab + "' must hold exactly one root object");
    SceneObject* o = roots.front();
    ReadOptional(j, "name", o->name, ctx);
    ReadOptional(j, "tag", o->tag, ctx);
    bool active = o->activeSelf();
    ReadOptional(j, "active", active, ctx);
    o->SetActive(active);
    if (j.contains("transform")) ReadTransform(j["transform"], o->transform, ctx);
    RememberId(j, ctx, o, nullptr);
    if (j.contains("overrides")) {
        const Json& list = j["overrides"];
        if (!list.is_array()) {
            FieldScope scope(ctx, "overrides");
            ctx.Fail("expected a list of overrides");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            FieldScope scope(ctx, "overrides[" + std::to_string(i) + "]");
            ApplyOverride(list[i], *o, ctx);
        }
    }
    return o;
}

SceneObject* BuildObject(const Json& j, Transform* parent, LoadContext& ctx) {
    std::string outerPath = ctx.objectPath;
    if (!j.is_object()) ctx.Fail("expected an object");
    std::string name = "Object";
    if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
    else if (j.contains("prefab") && j["prefab"].is_string()) name = j["prefab"].get<std::string>();
    ctx.objectPath = outerPath.empty() ? name : outerPath + "/" + name;

    SceneObject* o;
    if (j.contains("prefab")) {
        o = BuildPrefabInstance(j, parent, ctx);
    } else {
        CheckKeys(j, {"id", "name", "tag", "active", "layer", "persistent", "transform", "components", "children"}, ctx);
        o = Runtime::Get().CreateObject(name, parent);
        ReadOptional(j, "tag", o->tag, ctx);
        ReadOptional(j, "layer", o->layer, ctx);
        bool active = true;
        ReadOptional(j, "active", active, ctx);
        o->SetActive(active);
        bool persistent = false;
        ReadOptional(j, "persistent", persistent, ctx);
        if (persistent) Runtime::Get().MarkPersistent(o);
        if (j.contains("transform")) ReadTransform(j["transform"], o->transform, ctx);
        RememberId(j, ctx, o, nullptr);
        if (j.contains("components")) {
            const Json& list = j["components"];
            if (!list.is_array()) {
                FieldScope scope(ctx, "components");
                ctx.Fail("expected a list of components");
            }
            for (size_t i = 0; i < list.size(); ++i) ReadComponent(list[i], *o, ctx, i);
        }
    }
    if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array()) {
            FieldScope scope(ctx, "children");
            ctx.Fail("expected a list of objects");
        }
        for (const Json& child : list) BuildObject(child, &o->transform, ctx);
    }
    ctx.objectPath = outerPath;
    return o;
}

void CheckBuiltComponents(LoadContext& ctx) {
    for (auto& [component, objectPath] : ctx.built) {
        std::optional<ContentProblem> problem = component->CheckLoaded();
        if (!problem) continue;
        ctx.objectPath = objectPath;
        ctx.fieldPath = {component->typeInfo().name + "." + problem->field};
        ctx.Fail(problem->what);
    }
}

// Releases the activation hold however the load ends; a failed load leaves nothing behind.
// Every object made since the load began is removed, also the half-built one that failed
// before it could be counted among the roots.
struct LoadGuard {
    std::vector<SceneObject*> roots;
    bool ok = false;
    size_t firstMade = Runtime::Get().objects().size();
    LoadGuard() { Runtime::Get().HoldActivation(); }
    ~LoadGuard() {
        Runtime& rt = Runtime::Get();
        if (ok) {
            rt.ReleaseActivation(roots);
            return;
        }
        std::vector<SceneObject*> made;
        for (size_t i = firstMade; i < rt.objects().size(); ++i) made.push_back(rt.objects()[i].get());
        for (SceneObject* o : made) rt.Destroy(o);
        rt.ReleaseActivation({});
    }
};

}  // namespace

std::vector<SceneObject*> SceneFile::LoadDocument(const Json& doc, const std::string& name, Transform* parent) {
    LoadContext ctx;
    ctx.file = name;
    LoadGuard guard;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw ContentError(name + ": expected {\"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") throw ContentError(name + ": unknown top-level key '" + it.key() + "'");
    for (const Json& j : doc["objects"]) guard.roots.push_back(BuildObject(j, parent, ctx));
    ctx.RunFixups();
    CheckBuiltComponents(ctx);
    guard.ok = true;
    return guard.roots;
}

std::vector<SceneObject*> SceneFile::LoadObjects(const std::string& path, Transform* parent) {
    return LoadDocument(Parsed(path), path, parent);
}

void SceneFile::Preload(const std::string& path) { Parsed(path); }
bool SceneFile::IsCached(const std::string& path) { return Cache().count(path) > 0; }
void SceneFile::ClearCache() { Cache().clear(); }

namespace {

SceneObject* CloneTree(const SceneObject& original, Transform* parent, CloneMap& map,
                       std::vector<std::pair<Component*, const Component*>>& pairs) {
    SceneObject* copy = Runtime::Get().CreateObject(original.name, parent);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    copy->transform.localPosition = original.transform.localPosition;
    copy->transform.localRotation = original.transform.localRotation;
    copy->transform.localScale = original.transform.localScale;
    map.objects[&original] = copy;
    for (auto& c : original.components()) {
        const TypeInfo& type = c->typeInfo();
        if (!type.create || type.type != std::type_index(typeid(*c))) continue;  // unregistered: not copied
        Component* made = copy->AttachComponent(type.create());
        map.components[c.get()] = made;
        pairs.emplace_back(made, c.get());
    }
    for (Transform* child : original.transform.children()) CloneTree(child->object(), &copy->transform, map, pairs);
    return copy;
}

}  // namespace

SceneObject* SceneFile::CloneObject(const SceneObject& original, Transform* parent) {
    Runtime& rt = Runtime::Get();
    rt.HoldActivation();
    CloneMap map;
    std::vector<std::pair<Component*, const Component*>> pairs;
    // Built at the root and placed afterwards, so a copy going under the original itself is
    // not met again while the original's children are walked.
    SceneObject* copy = CloneTree(original, nullptr, map, pairs);
    copy->transform.SetParent(parent, false);
    for (auto& [made, source] : pairs)
        for (const ComponentField* f : source->typeInfo().AllFields()) f->copy(*made, *source, map);
    rt.ReleaseActivation({copy});
    return copy;
}

}  // namespace platform
