// PNG encoding of an RGBA image into memory, so the caller can compare before writing.
// The compression level is pinned so the bytes never depend on the library's default.
#include <stb_image_write.h>

#include "pictures.h"

namespace hm::assetgen {
namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    stbi_write_png_compression_level = 8;
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

}  // namespace hm::assetgen
