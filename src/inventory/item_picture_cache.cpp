// The item picture lookup; see item_picture_cache.h. A file that does not decode, or has the
// wrong size, counts as missing: the next place is tried, and a kept file is replaced. A good
// file's pixels are let go once checked: the picture decodes it again when first drawn, so
// the pictures of items not yet found cost no memory.
#include "inventory/item_picture_cache.h"

#include <cstdio>

#include "inventory/item_pictures.h"
#include "platform/render/appearance_key.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace hollowmere {

namespace {

// Raised whenever the way pictures are photographed or lit changes.
constexpr int kPictureVersion = 2;
const char* kFolder = "Item Pictures";

void AddLighting(platform::KeyHasher& key) {
    for (const platform::DirectionalLight* light : platform::DirectionalLight::Active()) {
        key.Rounded(light->direction());
        key.Rounded(light->radiance());
    }
    const platform::AmbientLight* ambient = platform::AmbientLight::Active();
    key.Rounded(ambient ? ambient->value() : platform::Renderer::Get().ambient());
}

std::string KeptFile(const std::string& key) { return key.empty() ? "" : std::string(kFolder) + "/" + key + ".png"; }

bool IsPictureOfSize(const std::optional<std::vector<std::uint8_t>>& bytes, int size) {
    if (!bytes) return false;
    std::optional<platform::Image> picture = platform::DecodePng(*bytes);
    return picture && picture->width == size && picture->height == size;
}

// The shipped picture for the key, if there is a good one.
platform::SpriteRef ShippedPicture(const std::string& level, const std::string& key, int size) {
    if (level.empty() || key.empty()) return nullptr;
    std::string path = platform::Resources::Find(ShippedItemPictureFolder(level) + "/" + key, {".png"});
    if (path.empty()) return nullptr;
    if (!IsPictureOfSize(platform::ReadFileAt(path), size)) return nullptr;
    return platform::Sprite::FromFile(path, size, size);
}

}  // namespace

std::string ItemPictureKey(const platform::Camera& camera, const platform::SceneObject& model, int size) {
    platform::KeyHasher key;
    key.Value(kPictureVersion);
    key.Value(size);
    key.Rounded(camera.nearClip);
    key.Rounded(camera.farClip);
    key.Value(camera.orthographic);
    AddLighting(key);
    if (!platform::AddAppearance(key, model)) return "";
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key.value()));
    return hex;
}

std::string ItemPictureFile(const platform::Camera& camera, const platform::SceneObject& model, int size) {
    return KeptFile(ItemPictureKey(camera, model, size));
}

std::string ItemPictureLevelName(int level) { return level == 0 ? "Tutorial" : "Room " + std::to_string(level); }

std::string ShippedItemPictureFolder(const std::string& level) { return std::string(kFolder) + "/" + level; }

platform::SpriteRef CachedItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size,
                                      const std::string& level) {
    std::string key = ItemPictureKey(camera, model, size);
    if (platform::SpriteRef shipped = ShippedPicture(level, key, size)) return shipped;
    std::string file = KeptFile(key);
    if (!file.empty())
        if (IsPictureOfSize(platform::ReadFile(file), size))
            if (std::optional<std::string> path = platform::DataPath(file)) return platform::Sprite::FromFile(*path, size, size);
    platform::Image picture = PhotographItem(camera, model, size);
    if (!picture.Valid()) return nullptr;
    if (!file.empty() && platform::WriteFile(file, platform::EncodePng(picture)))
        if (std::optional<std::string> path = platform::DataPath(file))
            return platform::Sprite::FromFile(*path, size, size);
    return platform::Sprite::FromImage(std::move(picture));
}

}  // namespace hollowmere
