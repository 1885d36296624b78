/*
 * Reads a texture's base level back from the GPU as RGBA, four bytes per pixel, with GL's current
 * context.
 */
#include "support/texture_pixels.h"

#include <epoxy/gl.h>

namespace hollowmere::testing {

platform::Image PixelsOf(platform::Texture& texture) {
    platform::Image image{texture.width(), texture.height(), {}};
    unsigned id = texture.glId();
    // No GL texture means no pixels: the caller gets a default image, without the size set above.
    if (!id) return {};
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

}  // namespace hollowmere::testing
