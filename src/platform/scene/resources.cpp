// Resource path lookup; see resources.h.
#include "platform/scene/resources.h"

#include <filesystem>

namespace platform {

namespace {
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots{HM_ASSETS_DIR, HM_GENERATED_DIR};
    return roots;
}
}  // namespace

std::string Resources::ScenePath(const std::string& sceneName) {
    std::string found = Find("Scenes/" + sceneName, {".json"});
    return found.empty() ? Roots().front() + "/Scenes/" + sceneName + ".json" : found;
}

std::string Resources::PrefabPath(const std::string& resourcePath) {
    std::string found = Find(resourcePath, {".json"});
    return found.empty() ? Roots().front() + "/" + resourcePath + ".json" : found;
}

bool Resources::SceneExists(const std::string& sceneName) {
    return sceneName.find("..") == std::string::npos && std::filesystem::is_regular_file(ScenePath(sceneName));
}

bool Resources::PrefabExists(const std::string& resourcePath) { return !Find(resourcePath, {".json"}).empty(); }

std::string Resources::Find(const std::string& resourcePath, const std::vector<std::string>& extensions) {
    if (resourcePath.find("..") != std::string::npos) return "";
    for (const std::string& root : Roots())
        for (const std::string& ext : extensions) {
            std::string candidate = root + "/" + resourcePath + ext;
            if (std::filesystem::is_regular_file(candidate)) return candidate;
        }
    return "";
}

void Resources::SetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }
const std::vector<std::string>& Resources::roots() { return Roots(); }

}  // namespace platform
