// Building objects from scene files, and copying live objects field by field.
#include "platform/scene/scene_file.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

// Keyed by the path exactly as given. Inserting into an unordered_map leaves references to its
// elements valid, which loading relies on: a document is still being walked while the prefabs it
// places add theirs. Clearing the cache in the middle of a load would break that walk.
std::unordered_map<std::string, Json>& Cache() {
    static std::unordered_map<std::string, Json> cache;
    return cache;
}

constexpr int kMaxJsonDepth = 200;   // arrays and objects inside each other, in one file
constexpr int kMaxObjectDepth = 64;  // scene objects under each other, prefab copies included

// The text with every number too large for a double turned into a marked string, so that
// the field holding it names it instead of the whole file failing.
std::string MarkOverflowedNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (inString) {
            out += c;
            // A backslash takes the next character along, so an escaped quote does not end the
            // string.
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        // Outside strings, a digit or minus starts a number, and the run goes on over every
        // character a JSON number can hold. It ends at the comma, bracket or space that follows.
        size_t end = text.find_first_not_of("0123456789+-.eE", i);
        if (end == std::string::npos) end = text.size();
        std::string number = text.substr(i, end - i);
        if (std::isfinite(std::strtod(number.c_str(), nullptr))) out += number;
        else out += "\"\\u0001" + number + "\"";
        i = end;
    }
    return out;
}

Json ParseLevelText(const std::string& path, const std::string& text) {
    // The ContentError thrown here is not a Json::exception, so it passes through the handlers
    // below and keeps its own message.
    auto depthLimit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth)
            throw ContentError(path + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, depthLimit);
    } catch (const Json::out_of_range&) {
        // Only a number out of range leads to this second parse, so ordinary files are never
        // rescanned. Text that is also malformed elsewhere still ends in the "not valid JSON"
        // message.
        try {
            return Json::parse(MarkOverflowedNumbers(text), depthLimit);
        } catch (const Json::exception& e) {
            throw ContentError(path + ": not valid JSON: " + e.what());
        }
    } catch (const Json::exception& e) {
        throw ContentError(path + ": not valid JSON: " + e.what());
    }
}

Json ReadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": file not found");
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevelText(path, text.str());
}

// The file is read before anything is inserted, so one that is missing or malformed leaves no
// entry and is read again on the next request.
const Json& Parsed(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    return Cache().emplace(path, ReadLevelFile(path)).first->second;
}

// A file's name under the resource folders, for messages that list several.
std::string ShortName(const std::string& path) {
    // The slash must come right after the root: with a root "assets", "assets/Prefabs/X" becomes
    // "Prefabs/X", while "assets2/X" is not cut. A path under no root is returned whole.
    for (const std::string& root : Resources::roots())
        if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
            return path.substr(root.size() + 1);
    return path;
}

// The files being loaded, outermost first: a prefab that places itself, directly or through
// others, is refused with the chain of files.
std::vector<std::string>& OpenFiles() {
    static std::vector<std::string> files;
    return files;
}

// Keeps a file on the OpenFiles stack for the length of its load. When the constructor throws,
// nothing has been pushed and the destructor does not run, so the stack stays balanced.
struct OpenFile {
    explicit OpenFile(const std::string& name) {
        std::vector<std::string>& open = OpenFiles();
        for (size_t i = 0; i < open.size(); ++i)
            if (open[i] == name) {
                // The chain starts at the earlier opening of the same file. With Level, A and B
                // open, opening A again reports "A -> B -> A" and leaves Level out.
                std::string chain;
                for (size_t k = i; k < open.size(); ++k) chain += ShortName(open[k]) + " -> ";
                throw ContentError(open.back() + ": prefab copies include each other: " + chain + ShortName(name));
            }
        open.push_back(name);
    }
    ~OpenFile() { OpenFiles().pop_back(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

// Kept outside LoadContext because each prefab file gets a context of its own. The count therefore
// carries on from the placing object into the copy.
int& ObjectDepth() {
    static int depth = 0;
    return depth;
}

std::set<std::string>& PlacedPrefabs() {
    static std::set<std::string> placed;
    return placed;
}

// The innermost load under way, or null when there is none. It is returned by reference so that
// CurrentLoadScope can set it and put it back.
LoadContext*& CurrentLoad() {
    static LoadContext* current = nullptr;
    return current;
}

// Makes a misspelled key an error instead of a setting silently ignored. The caller must already
// have checked that j is an object.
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

// A missing key leaves that part of the transform as it was, so a prefab copy that gives only
// "position" keeps the prefab's rotation and scale.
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
        // The angles are read into a local first because the transform keeps a rotation, not the
        // Euler angles written in the file.
        Vec3 euler{0};
        FieldCodec<Vec3>::Read(j["rotation"], euler, ctx);
        t.SetLocalEulerAngles(euler);
    }
    if (j.contains("scale")) {
        FieldScope s(ctx, "scale");
        FieldCodec<Vec3>::Read(j["scale"], t.localScale, ctx);
    }
}

// When the key is missing, out is left alone, so the caller's starting value is the default.
template <class T> void ReadOptional(const Json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return;
    FieldScope scope(ctx, key);
    FieldCodec<T>::Read(j[key], out, ctx);
}

// Objects and components share one set of ids, so an object and a component cannot both be "door".
// The set belongs to the context of one file, which lets two copies of a prefab repeat the same
// ids. A null component means the id names the object.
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
    // The load holds activation, so attaching runs no hooks. OnCreate comes later, when the fields
    // below have been filled in.
    Component* c = object.AttachComponent(type->create());
    // Recorded with the current file and path because the checks run after the whole load, when
    // the context has moved on to other objects.
    ctx.built.push_back({c, ctx.file, ctx.objectPath});
    // Until the type is known, messages can only say "components[2]"; from here on they name the
    // type instead.
    ctx.fieldPath.back() = typeName;
    RememberId(j, ctx, &object, c);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || it.key() == "id") continue;
        ctx.Guarded([&] {
            FieldScope field(ctx, it.key());
            const ComponentField* f = type->FindField(it.key());
            if (!f) ctx.Fail("unknown field of " + typeName);
            f->read(*c, it.value(), ctx);
        });
    }
}

SceneObject* BuildObject(const Json& j, Transform* parent, LoadContext& ctx);

// The first component of the type on the object or, searching depth first, below it.
Component* FindComponentOfType(SceneObject& at, const TypeInfo& type) {
    // IsA also accepts types derived from the one asked for. The object's own components are tried
    // before its children, and a child's whole subtree before the next child.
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
    // Without "object" the search starts at the copy's root, and since it goes on downwards, it
    // may settle on a component of a descendant.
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
        ctx.Guarded([&] {
            FieldScope field(ctx, typeName + "." + it.key());
            // The field is looked up in the type the override names, which may be a base of the
            // target's real type.
            const ComponentField* f = type->FindField(it.key());
            if (!f) ctx.Fail("unknown field of " + typeName);
            // A second value would free what the first one's reference fix-ups write into.
            if (!ctx.overridden.emplace(target, it.key()).second) ctx.Fail("set twice in this copy's overrides");
            f->read(*target, it.value(), ctx);
        });
    }
}

SceneObject* BuildPrefabInstance(const Json& j, Transform* parent, LoadContext& ctx) {
    // "components" and "layer" are not accepted on a copy; its components are changed through
    // "overrides".
    CheckKeys(j, {"prefab", "id", "name", "active", "tag", "transform", "children", "overrides"}, ctx);
    std::string prefab;
    {
        FieldScope scope(ctx, "prefab");
        FieldCodec<std::string>::Read(j["prefab"], prefab, ctx);
        if (!Resources::IsSafeName(prefab)) ctx.Fail("prefab name '" + prefab + "' leaves the assets folder");
    }
    std::string path = Resources::PrefabPath(prefab);
    // OpenFile would refuse the same cycle, but from here the message can name the object and the
    // "prefab" field that place the copy.
    for (size_t i = 0; i < OpenFiles().size(); ++i)
        if (OpenFiles()[i] == path) {
            std::string chain;
            for (size_t k = i; k < OpenFiles().size(); ++k) chain += ShortName(OpenFiles()[k]) + " -> ";
            FieldScope scope(ctx, "prefab");
            ctx.Fail("prefab copies include each other: " + chain + ShortName(path));
        }
    PlacedPrefabs().insert(path);
    // The nested load uses a context of its own and runs its reference fix-ups before returning,
    // so everything below changes a copy that is already complete.
    auto roots = SceneFile::LoadObjects(path, parent);
    if (roots.size() != 1) ctx.Fail("prefab '" + prefab + "' must hold exactly one root object");
    SceneObject* o = roots.front();
    ReadOptional(j, "name", o->name, ctx);
    ReadOptional(j, "tag", o->tag, ctx);
    // Starts from the flag the prefab set, so a prefab saved inactive stays inactive unless the
    // placing file says otherwise.
    bool active = o->activeSelf();
    ReadOptional(j, "active", active, ctx);
    o->SetActive(active);
    if (j.contains("transform")) ReadTransform(j["transform"], o->transform, ctx);
    // The id is entered in the placing file's context and stands for the copy's root; ids inside
    // the prefab are not visible there.
    RememberId(j, ctx, o, nullptr);
    if (j.contains("overrides")) {
        const Json& list = j["overrides"];
        if (!list.is_array()) {
            FieldScope scope(ctx, "overrides");
            ctx.Fail("expected a list of overrides");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            FieldScope scope(ctx, "overrides[" + std::to_string(i) + "]");
            ctx.Guarded([&] { ApplyOverride(list[i], *o, ctx); });
        }
    }
    return o;
}

// Puts the object path back and counts the depth, however the object's building ends.
struct ObjectScope {
    // The path is copied, not referenced, because BuildObject overwrites it for the object and
    // again for each child.
    ObjectScope(LoadContext& c) : ctx(c), outerPath(c.objectPath) { ++ObjectDepth(); }
    ~ObjectScope() {
        ctx.objectPath = outerPath;
        --ObjectDepth();
    }
    LoadContext& ctx;
    std::string outerPath;
};

SceneObject* BuildObject(const Json& j, Transform* parent, LoadContext& ctx) {
    ObjectScope scope(ctx);
    const std::string& outerPath = scope.outerPath;
    if (!j.is_object()) ctx.Fail("expected an object");
    // Worked out before anything else is read, so that errors can already name the object. A
    // prefab copy without a name goes by its prefab's name.
    std::string name = "Object";
    if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
    else if (j.contains("prefab") && j["prefab"].is_string()) name = j["prefab"].get<std::string>();
    // A child "Panel" of "Menu" gets the path "Menu/Panel". This path only serves messages.
    ctx.objectPath = outerPath.empty() ? name : outerPath + "/" + name;
    // The scope has already counted this object, so 64 levels pass and the 65th fails. A prefab
    // copy uses two levels, one for the placing entry and one for the root inside the prefab file.
    if (ObjectDepth() > kMaxObjectDepth)
        ctx.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");

    SceneObject* o;
    if (j.contains("prefab")) {
        o = BuildPrefabInstance(j, parent, ctx);
    } else {
        CheckKeys(j, {"id", "name", "tag", "active", "layer", "persistent", "transform", "components", "children"}, ctx);
        o = Runtime::Get().CreateObject(name, parent);
        ReadOptional(j, "tag", o->tag, ctx);
        ReadOptional(j, "layer", o->layer, ctx);
        if (o->layer < 0 || o->layer >= SceneObject::kLayerCount) {
            FieldScope layer(ctx, "layer");
            ctx.Fail(std::to_string(o->layer) + " is outside 0.." + std::to_string(SceneObject::kLayerCount - 1));
        }
        bool active = true;
        ReadOptional(j, "active", active, ctx);
        // With activation held this only sets the flag; the hooks follow when the load releases
        // its hold.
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
            for (size_t i = 0; i < list.size(); ++i) ctx.Guarded([&] { ReadComponent(list[i], *o, ctx, i); });
        }
    }
    // Applies to prefab copies too, adding to the children the prefab brought. The overrides have
    // been applied by then, so they cannot reach objects listed here.
    if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array()) {
            FieldScope scope(ctx, "children");
            ctx.Fail("expected a list of objects");
        }
        for (const Json& child : list) ctx.Guarded([&] { BuildObject(child, &o->transform, ctx); });
    }
    return o;
}

// The declared checks of every field, then the component's own look at its data.
void CheckBuiltComponents(LoadContext& ctx) {
    // The entries can come from several files, nested prefabs included, so the file and object
    // path are set again for each one to make messages point at the right place.
    for (const LoadContext::Built& built : ctx.built) {
        const Component& component = *built.component;
        const TypeInfo& type = component.typeInfo();
        ctx.file = built.file;
        ctx.objectPath = built.objectPath;
        ctx.checking = &component;
        for (const ComponentField* f : type.AllFields()) {
            if (!f->check) continue;
            ctx.fieldPath = {type.name + "." + f->name};
            f->check(component, ctx);
        }
        ctx.checking = nullptr;
        std::optional<ContentProblem> problem = component.CheckLoaded();
        if (!problem) continue;
        ctx.fieldPath = {type.name + "." + problem->field};
        ctx.Report(problem->what);
    }
    ctx.fieldPath.clear();
}

// Releases the activation hold however the load ends; a failed load leaves nothing behind.
// Every object made since the load began is removed, also the half-built one that failed
// before it could be counted among the roots.
struct LoadGuard {
    std::vector<SceneObject*> roots;
    bool ok = false;
    // Objects are counted before the load makes its first one, so on failure everything from this
    // index on belongs to the load.
    size_t firstMade = Runtime::Get().objects().size();
    LoadGuard() { Runtime::Get().HoldActivation(); }
    ~LoadGuard() {
        Runtime& rt = Runtime::Get();
        if (ok) {
            rt.ReleaseActivation(roots);
            return;
        }
        // The pointers are gathered before the first Destroy, so the walk does not depend on what
        // Destroy does to the runtime's list.
        std::vector<SceneObject*> made;
        for (size_t i = firstMade; i < rt.objects().size(); ++i) made.push_back(rt.objects()[i].get());
        for (SceneObject* o : made) rt.Destroy(o);
        // No roots are passed, so objects of a failed load are not activated. Holds are counted,
        // and each guard gives back exactly the one it took; a nested load thus leaves the outer
        // hold in force.
        rt.ReleaseActivation({});
    }
};

// Makes the context the current load for its lifetime; loads inside it see it as outer.
struct CurrentLoadScope {
    explicit CurrentLoadScope(LoadContext& ctx) : previous(CurrentLoad()) {
        ctx.outer = previous;
        CurrentLoad() = &ctx;
    }
    ~CurrentLoadScope() { CurrentLoad() = previous; }
    LoadContext* previous;
};

}  // namespace

std::vector<SceneObject*> SceneFile::LoadDocument(const Json& doc, const std::string& name, Transform* parent) {
    OpenFile open(name);
    LoadContext ctx;
    ctx.file = name;
    CurrentLoadScope current(ctx);
    LoadGuard guard;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw ContentError(name + ": expected {\"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") throw ContentError(name + ": unknown top-level key '" + it.key() + "'");
    for (const Json& j : doc["objects"])
        ctx.Guarded([&] { guard.roots.push_back(BuildObject(j, parent, ctx)); });
    // References may point forward in the file, so they are resolved only now that all its objects
    // exist.
    ctx.RunFixups();
    // A nested load hands its components to the outer one instead of checking them, because the
    // placing file may still override their fields. The outermost load checks them all with their
    // final values.
    if (ctx.outer) {
        for (auto& b : ctx.built) ctx.outer->built.push_back(std::move(b));
    } else {
        CheckBuiltComponents(ctx);
    }
    // Set last: an exception at any earlier step leaves it false, and the guard then removes what
    // was made.
    guard.ok = true;
    // Returns a copy, since the guard's destructor still needs its own list to release activation.
    return guard.roots;
}


std::vector<SceneObject*> SceneFile::LoadObjects(const std::string& path, Transform* parent) {
    return LoadDocument(Parsed(path), path, parent);
}

void SceneFile::Preload(const std::string& path) { Parsed(path); }
Json SceneFile::ReadFile(const std::string& path) { return ReadLevelFile(path); }
void SceneFile::Keep(const std::string& path, Json document) { Cache().emplace(path, std::move(document)); }
Json SceneFile::ParseText(const std::string& text, const std::string& name) { return ParseLevelText(name, text); }
const std::set<std::string>& SceneFile::placedPrefabs() { return PlacedPrefabs(); }
bool SceneFile::IsCached(const std::string& path) { return Cache().count(path) > 0; }
void SceneFile::ClearCache() { Cache().clear(); }

namespace {

// Creates the objects and components only, noting each original's copy in map. Fields wait until
// the whole tree exists, because a reference may point to an object not yet copied.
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
        // A class without its own registration reports the TypeInfo of another type, such as its
        // base; creating from that would make the wrong class.
        if (!type.create || type.type != std::type_index(typeid(*c))) continue;  // unregistered: not copied
        Component* made = copy->AttachComponent(type.create());
        map.components[c.get()] = made;
        pairs.emplace_back(made, c.get());
    }
    for (Transform* child : original.transform.children()) CloneTree(child->object(), &copy->transform, map, pairs);
    return copy;
}

}  // namespace

// Activation stays held from the first object to the last copied field, so OnCreate and OnEnable
// see the finished copy, already under its parent.
SceneObject* SceneFile::CloneObject(const SceneObject& original, Transform* parent) {
    Runtime& rt = Runtime::Get();
    rt.HoldActivation();
    CloneMap map;
    std::vector<std::pair<Component*, const Component*>> pairs;
    // Built at the root and placed afterwards, so a copy going under the original itself is
    // not met again while the original's children are walked.
    SceneObject* copy = CloneTree(original, nullptr, map, pairs);
    copy->transform.SetParent(parent, false);
    // By now map knows every copied object and component, so a reference between two of them can
    // be turned to the copies whatever their order.
    for (auto& [made, source] : pairs)
        for (const ComponentField* f : source->typeInfo().AllFields()) f->copy(*made, *source, map);
    rt.ReleaseActivation({copy});
    return copy;
}

}  // namespace platform
