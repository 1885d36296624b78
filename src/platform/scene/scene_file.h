// Scene and prefab files: JSON under assets/. A file is {"objects": [object...]}; an object
// is {"id", "name", "tag", "active", "layer", "persistent", "transform": {"position",
// "rotation" (Euler degrees), "scale"}, "components": [{"type", "id", fields...}],
// "children": [object...]} or a prefab copy {"prefab": "Prefabs/X", "id", "name", "active",
// "transform", "overrides": [{"type", "object" (path inside the copy), fields...}]}. References
// are ids inside the same file, resolved once every object exists; an override's values are
// read in the placing file, so they may point outside the copy. Bad data throws ContentError.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/json.h"
#include "platform/scene/scene_object.h"

namespace platform {

struct SceneFile {
    // Builds the file's objects under parent (null = scene root) and runs their creation
    // hooks; returns the top-level objects.
    static std::vector<SceneObject*> LoadObjects(const std::string& path, Transform* parent);
    // The same, from a document already in memory (tests, tools); name is used in messages.
    static std::vector<SceneObject*> LoadDocument(const Json& document, const std::string& name, Transform* parent);
    // Reads and parses a file into the cache without building anything.
    static void Preload(const std::string& path);
    // Reads and parses a file as Preload does but keeps nothing, so any thread may call it;
    // throws ContentError. Keep puts what it read in the cache (on the loading thread), unless
    // the file is cached already.
    static Json ReadFile(const std::string& path);
    static void Keep(const std::string& path, Json document);
    // Parses level data text as files are parsed (numbers too large are kept for the field
    // to name, nesting is limited); throws ContentError naming `name`.
    static Json ParseText(const std::string& text, const std::string& name);
    // Every prefab file placed inside another file since the process began (the level checker).
    static const std::set<std::string>& placedPrefabs();
    static bool IsCached(const std::string& path);
    static void ClearCache();
    static SceneObject* CloneObject(const SceneObject& original, Transform* parent);
};

}  // namespace platform
