// Resource path lookup; see resources.h.
#include "platform/scene/resources.h"

#include <filesystem>

#include "platform/scene/runtime.h"

namespace platform {

namespace {
// Turns scene, prefab and other resource names into file paths by trying the root folders in
// order. Names pass through IsSafeName first: Find answers a refused name with an empty string,
// while ScenePath and PrefabPath throw ContentError. The root list is shared by all lookups and
// can be replaced with SetRoots.
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots{HM_ASSETS_DIR, HM_GENERATED_DIR};
    return roots;
}
}  // namespace

// No step up ("..") and no absolute path: a name always stays inside the roots.
bool Resources::IsSafeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    size_t start = 0;
    // Compares whole segments between slashes of either kind: "a/../b" is refused at its second
    // segment, while "a..b" is one segment and passes.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::ScenePath(const std::string& sceneName) {
    if (!IsSafeName(sceneName)) throw ContentError("scene name '" + sceneName + "' leaves the assets folder");
    std::string found = Find("Scenes/" + sceneName, {".json"});
    // A file found nowhere still gets a path, under the first root; SceneExists then finds no
    // regular file there.
    return found.empty() ? Roots().front() + "/Scenes/" + sceneName + ".json" : found;
}

std::string Resources::PrefabPath(const std::string& resourcePath) {
    if (!IsSafeName(resourcePath)) throw ContentError("prefab name '" + resourcePath + "' leaves the assets folder");
    std::string found = Find(resourcePath, {".json"});
    return found.empty() ? Roots().front() + "/" + resourcePath + ".json" : found;
}

bool Resources::SceneExists(const std::string& sceneName) {
    return IsSafeName(sceneName) && std::filesystem::is_regular_file(ScenePath(sceneName));
}

bool Resources::PrefabExists(const std::string& resourcePath) { return !Find(resourcePath, {".json"}).empty(); }

std::string Resources::Find(const std::string& resourcePath, const std::vector<std::string>& extensions) {
    if (!IsSafeName(resourcePath)) return "";
    for (const std::string& root : Roots())
        for (const std::string& ext : extensions) {
            // Roots come before extensions: with ".png" and ".jpg" asked for, a .jpg in the first
            // root beats a .png in the second.
            std::string candidate = root + "/" + resourcePath + ext;
            if (std::filesystem::is_regular_file(candidate)) return candidate;
        }
    return "";
}

// The list must not be empty, since ScenePath and PrefabPath fall back on its front().
void Resources::SetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }
const std::vector<std::string>& Resources::roots() { return Roots(); }

}  // namespace platform
