// The game's UI pictures: digit glyphs from a font and icons drawn from distance-field shapes.
// Every picture is white on transparent, so the UI tints it with a single colour multiply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "raster.h"

namespace hm::assetgen {

struct NamedPicture {
    std::string path;  // relative to Pictures/, e.g. "Digits/7.png"
    Image image;
};

std::vector<NamedPicture> drawIcons();
// The engine room's tick and furnace flames.
std::vector<NamedPicture> drawEngineRoomPictures();

// Digits 0-9 rendered from the bold sans font in fontDir; nothing if the font cannot be opened.
std::optional<std::vector<NamedPicture>> drawDigits(const std::string& fontDir);

std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace hm::assetgen
