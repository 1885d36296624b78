// The sound table read from the boot scene's file; see sound_table.h. The file is read as
// plain JSON (the scene is not built), once for each file it is found in.
#include "core/sound_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/scene/json.h"
#include "platform/scene/resources.h"

namespace hollowmere {

namespace {

constexpr const char* kBootScene = "Scenes/Boot Scene";

// Every name in the sounds of each AudioManager component found in the document.
void CollectNames(const platform::Json& j, std::vector<std::string>& names) {
    if (j.is_object()) {
        auto type = j.find("type");
        auto sounds = j.find("sounds");
        if (type != j.end() && *type == "AudioManager" && sounds != j.end() && sounds->is_array())
            for (const platform::Json& sound : *sounds)
                if (sound.is_object() && sound.contains("name") && sound["name"].is_string())
                    names.push_back(sound["name"].get<std::string>());
    }
    if (j.is_object() || j.is_array())
        for (const platform::Json& child : j) CollectNames(child, names);
}

std::vector<std::string> ReadNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    platform::Json document = platform::Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    std::vector<std::string> names;
    if (!document.is_discarded()) CollectNames(document, names);
    return names;
}

std::string BootScenePath() {
    std::string found = platform::Resources::Find(kBootScene, {".json"});
    return found.empty() ? std::string(HM_ASSETS_DIR) + "/" + kBootScene + ".json" : found;
}

}  // namespace

const std::vector<std::string>& GameSoundNames() {
    static std::map<std::string, std::vector<std::string>> byFile;
    std::string path = BootScenePath();
    auto it = byFile.find(path);
    if (it == byFile.end()) it = byFile.emplace(path, ReadNames(path)).first;
    return it->second;
}

std::optional<std::string> KnownSound(const std::string& name, const platform::LoadContext&) {
    const std::vector<std::string>& names = GameSoundNames();
    if (names.empty() || std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
    return "no sound '" + name + "' in the sound table of " + std::string(kBootScene);
}

}  // namespace hollowmere
