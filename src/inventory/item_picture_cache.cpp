// The item picture cache; see item_picture_cache.h. A kept file that does not decode, or has
// the wrong size, is photographed again and replaced.
#include "inventory/item_picture_cache.h"

#include <cstdio>

#include "inventory/item_pictures.h"
#include "platform/render/appearance_key.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace hollowmere {

namespace {

// Raised whenever the way pictures are photographed or lit changes.
constexpr int kPictureVersion = 1;
const char* kFolder = "Item Pictures";

void AddLighting(platform::KeyHasher& key) {
    for (const platform::DirectionalLight* light : platform::DirectionalLight::Active()) {
        key.Value(light->direction());
        key.Value(light->radiance());
    }
    const platform::AmbientLight* ambient = platform::AmbientLight::Active();
    key.Value(ambient ? ambient->value() : platform::Renderer::Get().ambient());
}

}  // namespace

std::string ItemPictureFile(const platform::Camera& camera, const platform::SceneObject& model, int size) {
    platform::KeyHasher key;
    key.Value(kPictureVersion);
    key.Value(size);
    key.Value(camera.nearClip);
    key.Value(camera.farClip);
    key.Value(camera.orthographic);
    AddLighting(key);
    if (!platform::AddAppearance(key, model)) return "";
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(key.value()));
    return std::string(kFolder) + "/" + name;
}

platform::SpriteRef CachedItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size) {
    std::string file = ItemPictureFile(camera, model, size);
    if (!file.empty())
        if (std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFile(file))
            if (std::optional<platform::Image> kept = platform::DecodePng(*bytes))
                if (kept->width == size && kept->height == size) return platform::Sprite::FromImage(std::move(*kept));
    platform::Image picture = PhotographItem(camera, model, size);
    if (!picture.Valid()) return nullptr;
    if (!file.empty()) platform::WriteFile(file, platform::EncodePng(picture));
    return platform::Sprite::FromImage(std::move(picture));
}

}  // namespace hollowmere
