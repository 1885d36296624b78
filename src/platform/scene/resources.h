// Resource paths: "Prefabs/Hero" is assets/Prefabs/Hero.json, scene "Start Scene" is
// assets/Scenes/Start Scene.json. Pictures and sounds are looked up in assets/ first,
// then among the files generated at build time.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Resources {
    // Scene and prefab names that would leave the assets folder throw ContentError.
    static std::string ScenePath(const std::string& sceneName);
    static std::string PrefabPath(const std::string& resourcePath);
    // Whether a scene or prefab file of that name is in the build.
    static bool SceneExists(const std::string& sceneName);
    static bool PrefabExists(const std::string& resourcePath);
    static bool IsSafeName(const std::string& name);
    // The first existing file for a resource path with one of the extensions, or "".
    static std::string Find(const std::string& resourcePath, const std::vector<std::string>& extensions);
    // Folders searched in order; tests may point them elsewhere.
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& roots();
};

}  // namespace platform
