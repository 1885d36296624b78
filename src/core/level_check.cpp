// The level checker; see level_check.h. Each file is loaded into a world of its own with the
// creation hooks held back, so nothing of the game runs on data that may be broken. A prefab
// placed by another file is checked where it is placed (its overrides count there) rather
// than on its own.
#include "core/level_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/hero_actions.h"
#include "core/interactable.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "core/state_actions.h"
#include "core/value_checkers.h"
#include "persistence/room_loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace hollowmere {

namespace {

namespace fs = std::filesystem;
using platform::Component;
using platform::SceneObject;

// Keys a device keeps in its maps itself, beside the ones its level data gives.
const std::set<std::string> kDeviceBoolKeys{"isStopped", "isPlaced", "isSolved", "isPressed"};
// `CheckKeysRead` treats these keys and the bool ones above as defined on every device. A key that
// a device class starts to keep by itself must be added to the matching set, or a checker that
// reads it is reported as reading an undefined key.
const std::set<std::string> kDeviceIntKeys{"value"};

// `path` is what the reports print, while `resourceName` is compared with the "prefab" strings of
// other files, so it has to keep the same form as those.
struct LevelFile {
    std::string path;
    std::string resourceName;  // "Prefabs/Hero"; "Scenes/Start Scene"
    platform::Json document;
};

// Walks up the parents and puts each name in front, so a Lamp under Table under Room gives
// "Room/Table/Lamp".
std::string ObjectPath(const SceneObject& object) {
    std::string path = object.name;
    for (const platform::Transform* t = object.transform.parent(); t; t = t->parent()) path = t->object().name + "/" + path;
    return path;
}

// With an empty `field` the dot is dropped too and the type stands alone, as in 'StandSpot';
// otherwise the result reads like 'BoolChecker.boolCheckersStruct[2].key'.
std::string At(const std::string& file, const Component& c, const std::string& field) {
    return file + ": object '" + ObjectPath(c.object()) + "', field '" + c.typeInfo().name + (field.empty() ? "" : ".") +
           field + "'";
}

// Works on the parsed text, before anything is loaded, and descends into every object and array,
// so a placement counts at whatever depth it is nested.
void CollectPlaced(const platform::Json& j, std::set<std::string>& placed) {
    if (j.is_object()) {
        auto prefab = j.find("prefab");
        if (prefab != j.end() && prefab->is_string()) placed.insert(prefab->get<std::string>());
    }
    if (j.is_object() || j.is_array())
        for (const platform::Json& child : j) CollectPlaced(child, placed);
}

// The pointers are borrowed from the current world's objects, so the list must not outlive the
// world that `CheckFile` creates.
std::vector<Component*> AllComponents() {
    std::vector<Component*> all;
    for (const auto& object : platform::Runtime::Get().objects())
        for (const auto& c : object->components()) all.push_back(c.get());
    return all;
}

// The cast also accepts derived classes: asking for `RoomObject` returns the devices as well.
template <class T> std::vector<T*> ComponentsOf(const std::vector<Component*>& all) {
    std::vector<T*> found;
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

// --- keys read by checkers ---

using KeyOwner = std::pair<const RoomObject*, std::string>;  // the object, "bool key" / "int key"

// Collects every key that exists before it looks at any checker, so the order of objects in the
// file does not matter. The kind is part of the entry: an int key "open" does not satisfy a
// checker that reads the bool "open" of the same object.
void CheckKeysRead(const std::string& file, const std::vector<Component*>& all, std::vector<std::string>& problems) {
    std::set<KeyOwner> known;
    for (RoomObject* r : ComponentsOf<RoomObject>(all)) {
        // An exact type comparison, since a cast would succeed for plain room objects and devices
        // alike. A subclass is credited with all the device keys, whichever of them it really
        // keeps.
        bool device = typeid(*r) != typeid(RoomObject);
        // With creation held back the maps have not been built from the level data, so the
        // starting values must be read from these lists.
        for (auto& e : r->boolValuesStruct) known.insert({r, "bool " + e.key});
        for (auto& e : r->intValuesStruct) known.insert({r, "int " + e.key});
        for (auto& e : r->boolValues) known.insert({r, "bool " + e.first});
        for (auto& e : r->intValues) known.insert({r, "int " + e.first});
        if (device) {
            for (auto& k : kDeviceBoolKeys) known.insert({r, "bool " + k});
            for (auto& k : kDeviceIntKeys) known.insert({r, "int " + k});
        }
    }
    // A key that an action writes counts as defined on the object the action targets, even without
    // a starting value there. Whether that action can ever run is not examined.
    for (SetBoolValue* s : ComponentsOf<SetBoolValue>(all))
        for (auto& e : s->boolSetterStruct) known.insert({e.roomObject, "bool " + e.key});
    for (SwitchBoolValue* s : ComponentsOf<SwitchBoolValue>(all))
        for (auto& e : s->boolSwitcherStruct) known.insert({e.roomObject, "bool " + e.key});
    for (SetIntValue* s : ComponentsOf<SetIntValue>(all))
        for (auto& e : s->intSetterStruct) known.insert({e.roomObject, "int " + e.key});

    // An entry without a target is passed over, because there is no object whose keys could be
    // looked up. The index in the message is zero-based, so [0] is the first entry of the
    // checker's list.
    auto check = [&](const Component& at, const std::string& field, size_t i, const RoomObject* target,
                     const std::string& kind, const std::string& key) {
        if (!target || known.count({target, kind + " " + key})) return;
        problems.push_back(At(file, at, field + "[" + std::to_string(i) + "].key") + ": " + kind + " key \"" + key +
                           "\" of '" + ObjectPath(target->object()) +
                           "' is read here, but no object defines it and no action sets it");
    };
    for (BoolChecker* c : ComponentsOf<BoolChecker>(all))
        for (size_t i = 0; i < c->boolCheckersStruct.size(); ++i)
            check(*c, "boolCheckersStruct", i, c->boolCheckersStruct[i].roomObject, "bool", c->boolCheckersStruct[i].key);
    for (IntChecker* c : ComponentsOf<IntChecker>(all))
        for (size_t i = 0; i < c->intCheckersStruct.size(); ++i)
            check(*c, "intCheckersStruct", i, c->intCheckersStruct[i].roomObject, "int", c->intCheckersStruct[i].key);
    for (IntNotChecker* c : ComponentsOf<IntNotChecker>(all))
        for (size_t i = 0; i < c->intCheckersStruct.size(); ++i)
            check(*c, "intCheckersStruct", i, c->intCheckersStruct[i].roomObject, "int", c->intCheckersStruct[i].key);
}

// --- stand spots nothing leads to ---

void CheckSpotsReached(const std::string& file, const std::vector<Component*>& all, std::vector<std::string>& problems) {
    // One reference is enough to count as reached; no path is followed from the starting spot. A
    // new action type that moves the hero needs its own line among those below, or the spots only
    // it leads to are reported.
    std::vector<RoomController*> rooms = ComponentsOf<RoomController>(all);
    if (rooms.empty()) return;  // spots outside a room (a prefab of parts) are reached from elsewhere
    std::set<const StandSpot*> reached;
    for (RoomController* r : rooms) reached.insert(r->startingSpot);
    // Null references may enter the set here and do no harm, since only existing spots are looked
    // up in it.
    for (StandSpot* s : ComponentsOf<StandSpot>(all)) reached.insert(s->prevSpot);
    for (MoveHero* m : ComponentsOf<MoveHero>(all)) reached.insert(m->spot);
    for (MoveHeroExtra* m : ComponentsOf<MoveHeroExtra>(all)) reached.insert(m->spot);
    for (MoveHeroExtraTime* m : ComponentsOf<MoveHeroExtraTime>(all)) reached.insert(m->spot);
    for (SetPrevSpot* m : ComponentsOf<SetPrevSpot>(all)) reached.insert(m->prevSpot);
    for (SpotLoader* l : ComponentsOf<SpotLoader>(all)) reached.insert(l->spot);
    for (StandSpot* s : ComponentsOf<StandSpot>(all))
        if (!reached.count(s))
            problems.push_back(At(file, *s, "") + ": no action moves the hero to this stand spot and no spot goes back to it");
}

// --- keys of the level document ---

void CheckStoredKeys(const std::string& file, const std::vector<Component*>& all, std::vector<std::string>& problems) {
    using Stored = platform::ComponentField::Stored;
    struct Use {
        const Component* at;
        std::string field;
        std::string key;
    };
    // Keys are matched only within one part, so the same key saved under one part and restored
    // under another gives two problems, one from each loop below.
    std::map<std::string, std::vector<Use>> saved, restored;  // by document part
    for (Component* c : all)
        for (const platform::ComponentField* f : c->typeInfo().AllFields()) {
            // The fields come from the type's registration, so a new action or loader is covered
            // as soon as its field is declared as saving or restoring, with no change here.
            if (f->stored == Stored::No) continue;
            std::vector<std::string> keys;
            f->strings(*c, keys);
            auto& uses = (f->stored == Stored::Saves ? saved : restored)[f->storedPart];
            for (const std::string& key : keys)
                if (!key.empty()) uses.push_back({c, f->name, key});
        }
    auto has = [](const std::vector<Use>& uses, const std::string& key) {
        return std::any_of(uses.begin(), uses.end(), [&](const Use& u) { return u.key == key; });
    };
    // `saved[part]` adds an empty list for a part that nothing saves, so all its restored keys are
    // reported. The insertion goes into the other map and does not disturb this loop; the loop
    // over `saved` then finds nothing to report in such an empty list.
    for (auto& [part, uses] : restored)
        for (const Use& u : uses)
            if (!has(saved[part], u.key))
                problems.push_back(At(file, *u.at, u.field) + ": " + part + " key \"" + u.key +
                                   "\" is restored here, but no action saves it");
    for (auto& [part, uses] : saved)
        for (const Use& u : uses)
            if (!has(restored[part], u.key))
                problems.push_back(At(file, *u.at, u.field) + ": " + part + " key \"" + u.key +
                                   "\" is saved here, but no loader restores it");
}

void CheckFile(const LevelFile& file, std::vector<std::string>& problems) {
    platform::Runtime world;
    world.HoldActivation();  // creation hooks never run on what is only being checked
    // `problems` is shared by all files, so only its growth tells whether this one failed. That
    // covers both the faults the loader adds to the list itself and the one that arrives as an
    // exception: 4 before and 5 after means the later rules are skipped.
    size_t before = problems.size();
    try {
        platform::SceneFile::LoadDocument(file.document, file.path, nullptr);
    } catch (const platform::ContentError& e) {
        problems.push_back(e.what());
    }
    if (problems.size() != before) return;  // the rules below read references a broken file may lack
    std::vector<Component*> all = AllComponents();
    CheckKeysRead(file.path, all, problems);
    CheckSpotsReached(file.path, all, problems);
    CheckStoredKeys(file.path, all, problems);
}

std::vector<LevelFile> ReadLevelFiles(const std::string& assetsDir, std::vector<std::string>& problems) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path().string());
    // Directory iteration has no specified order; sorting gives the same report order on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<LevelFile> files;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Prefabs/Hero.json under `assetsDir` becomes "Prefabs/Hero". The generic form uses
        // forward slashes on every platform, which the "Scenes/" test and the match with placed
        // prefab names depend on.
        LevelFile file{path, fs::relative(path, assetsDir).replace_extension().generic_string(), {}};
        try {
            file.document = platform::SceneFile::ParseText(text.str(), path);
        } catch (const platform::ContentError& e) {
            // Only files that look like level files are ours to judge.
            if (text.str().find("\"objects\"") != std::string::npos) problems.push_back(e.what());
            continue;
        }
        // Valid JSON without "objects" is some other kind of data and is left out without a
        // report.
        if (file.document.is_object() && file.document.contains("objects")) files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

std::vector<std::string> CheckLevels(const std::string& assetsDir) {
    std::vector<std::string> problems;
    // The roots, the scene file cache and the problem collector are shared beyond this call, so
    // they are set up here and put back before returning. Clearing the cache on both sides keeps
    // documents read under one set of roots from being used under the other.
    std::vector<std::string> savedRoots = platform::Resources::roots();
    platform::Resources::SetRoots({assetsDir, HM_GENERATED_DIR});
    platform::SceneFile::ClearCache();
    platform::LoadContext::CollectProblems(&problems);

    // All files are parsed before the first is checked, because a prefab may be placed by a file
    // that sorts after it.
    std::vector<LevelFile> files = ReadLevelFiles(assetsDir, problems);
    std::set<std::string> placed;
    for (const LevelFile& f : files) CollectPlaced(f.document, placed);
    for (const LevelFile& f : files) {
        bool scene = f.resourceName.rfind("Scenes/", 0) == 0;
        if (!scene && placed.count(f.resourceName)) continue;  // checked where it is placed
        CheckFile(f, problems);
    }

    // The collector points at the local `problems`, so it must be detached before this function
    // returns.
    platform::LoadContext::CollectProblems(nullptr);
    platform::Resources::SetRoots(savedRoots);
    platform::SceneFile::ClearCache();
    // Keeps the first of identical lines and drops the rest. The linear search preserves file
    // order, which a sorted set would lose.
    std::vector<std::string> unique;
    for (const std::string& p : problems)
        if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(p);
    return unique;
}

int RunLevelCheck(const std::string& assetsDir) {
    std::vector<std::string> problems = CheckLevels(assetsDir);
    // Problems go to standard output and the count to standard error, so redirected output holds
    // problem lines only.
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "hollowmere --check: %zu problem%s in the level files under %s\n", problems.size(),
                 problems.size() == 1 ? "" : "s", assetsDir.c_str());
    return problems.empty() ? 0 : 2;
}

}  // namespace hollowmere
