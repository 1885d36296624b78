// Photos read back from the data directory as pictures. Paths are relative to the data
// directory; a missing or undecodable file gives nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace hollowmere {

struct ImageUtils {
    static std::optional<platform::Image> LoadTexture(const std::string& filePath);
    // The whole picture, pivot at its lower-left corner.
    static platform::SpriteRef LoadNewSprite(const std::string& filePath, float pixelsPerUnit);
};

}  // namespace hollowmere
