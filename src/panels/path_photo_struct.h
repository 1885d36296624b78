// One photo of the gallery: its file (relative to the data directory) and its picture.
#pragma once

#include <string>
#include <utility>

#include "platform/render/sprite.h"

namespace hollowmere {

struct PathPhotoStruct {
    std::string filePath;
    platform::SpriteRef sprite;

    PathPhotoStruct(std::string path, platform::SpriteRef picture)
        : filePath(std::move(path)), sprite(std::move(picture)) {}
};

}  // namespace hollowmere
