// Textures stored ready to upload: block-compressed pixels with every mip level they are
// drawn with, in a KTX 1.1 file. Nothing is decoded when such a file is loaded, and the GPU
// (on llvmpipe, the process) holds a colour map in an eighth of the memory RGBA takes.
// The build writes one beside the generated files for each model texture (tools/texpack);
// a texture without one, or a driver without the formats, falls back to the JPEG or PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The two block formats used, by their GL names.
enum class PackedFormat : std::uint32_t {
    ColourSrgb = 0x8C4C,  // GL_COMPRESSED_SRGB_S3TC_DXT1_EXT: 8 bytes a 4x4 block, sRGB colour
    Grey = 0x8DBB,        // GL_COMPRESSED_RED_RGTC1: 8 bytes a 4x4 block, one linear channel
};

struct PackedLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> blocks;
};

struct PackedTexture {
    PackedFormat format = PackedFormat::ColourSrgb;
    std::vector<PackedLevel> levels;  // level 0 first, each half the one before (at least 1)

    int width() const { return levels.empty() ? 0 : levels.front().width; }
    int height() const { return levels.empty() ? 0 : levels.front().height; }
    // The number of levels down to 1 x 1 for a picture of this size.
    static int FullMipCount(int width, int height);
};

// Bytes of blocks a level of this size holds (4x4 blocks, partial blocks padded).
std::size_t PackedLevelBytes(int width, int height);

std::vector<std::uint8_t> EncodeKtx(const PackedTexture& texture);
// Nothing for data that is not a KTX 1.1 file of one of the two formats, or whose levels do
// not have the sizes their dimensions call for.
std::optional<PackedTexture> DecodeKtx(const std::vector<std::uint8_t>& bytes);

}  // namespace platform
