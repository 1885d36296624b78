// A picture in memory: 8-bit RGBA, rows from top to bottom, no padding between rows.
// Kept apart from the PNG code so units that only pass pictures around need no codec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // Positive size and exactly width * height * 4 bytes of pixels.
    bool Valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

}  // namespace platform
