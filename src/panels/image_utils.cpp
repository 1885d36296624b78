// Loading photos as pictures; see image_utils.h.
#include "panels/image_utils.h"

#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace hollowmere {

// Turns a photo's path into a sprite in two steps: LoadTexture reads and decodes the PNG, and
// LoadNewSprite wraps the picture. A failure at any step comes out as nullopt and then as a null
// sprite, which callers must test for.
std::optional<platform::Image> ImageUtils::LoadTexture(const std::string& filePath) {
    if (!platform::FileExists(filePath)) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFile(filePath);
    if (!bytes) return std::nullopt;
    return platform::DecodePng(*bytes);
}

platform::SpriteRef ImageUtils::LoadNewSprite(const std::string& filePath, float pixelsPerUnit) {
    std::optional<platform::Image> image = LoadTexture(filePath);
    if (!image) return nullptr;
    return platform::Sprite::FromImage(std::move(*image), pixelsPerUnit, platform::Vec2(0, 0));
}

}  // namespace hollowmere
