// The pixels a texture shows, read back from the GPU (uploading it first if need be): a
// picture read from a file keeps no copy of its own once drawn.
#pragma once

#include "platform/render/image.h"
#include "platform/render/texture.h"

namespace hollowmere::testing {

platform::Image PixelsOf(platform::Texture& texture);

}  // namespace hollowmere::testing
