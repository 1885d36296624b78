// JPEG files of Images, for pictures without transparency that are large enough for PNG to
// cost (rendered hint pictures and level previews). Rows are top to bottom both ways.
#pragma once

#include "platform/render/image.h"

#include <optional>
#include <string>

namespace platform {

// Absolute paths, like SavePng; the file is replaced atomically. Transparency is dropped.
bool SaveJpeg(const std::string& absolutePath, const Image& image, int quality = 88);
// By the name: a ".jpg" file.
bool IsJpegFile(const std::string& path);
// The picture's size from the file's header, without decoding it; false if it is no JPEG.
bool ReadJpegSize(const std::string& absolutePath, int& width, int& height);
// Any JPEG comes back as 8-bit RGBA with an opaque alpha; nothing for other or damaged data.
std::optional<Image> LoadJpeg(const std::string& absolutePath);

}  // namespace platform
