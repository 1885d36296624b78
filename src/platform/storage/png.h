// PNG encoding and decoding of Images, in memory and to absolute paths.
// Rows are top to bottom both ways; flipping for OpenGL is the caller's job.
#pragma once

#include "platform/render/image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Empty if the image is not Valid().
std::vector<std::uint8_t> EncodePng(const Image& image);

// Any PNG (grey, palette, 16-bit, with or without alpha) comes back as 8-bit RGBA.
// Nothing for data that is not a PNG or is damaged.
std::optional<Image> DecodePng(const std::vector<std::uint8_t>& data);

// Any picture stb reads (PNG, JPEG) as 8-bit RGBA; nothing for data it cannot read. The
// format checks are the callers'.
std::optional<Image> DecodeAnyPicture(const std::vector<std::uint8_t>& data);

// Absolute paths, for the asset loader and tools; game code saves under the data directory with
// EncodePng and WriteFile. SavePng replaces the file atomically.
bool SavePng(const std::string& absolutePath, const Image& image);
std::optional<Image> LoadPng(const std::string& absolutePath);
// The size a PNG file says it has, read from its header without decoding the pixels; false
// for a file that is missing or not a PNG.
bool ReadPngSize(const std::string& absolutePath, int& width, int& height);

}  // namespace platform
