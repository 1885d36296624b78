// Fuzzes the scene and prefab loader: any text is either a level or one clear content error.
// Creation hooks are held back, as the level checker does, so only loading is exercised; the
// text may place the real prefabs under assets/.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    platform::Runtime runtime;
    runtime.HoldActivation();
    try {
        platform::SceneFile::LoadDocument(platform::SceneFile::ParseText(text, "fuzz.json"), "fuzz.json", nullptr);
    } catch (const platform::ContentError&) {
    }
    return 0;
}
