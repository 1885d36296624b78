// A texture: RGBA pixels kept on the CPU and uploaded to GL lazily, on the first glId().
// Rows are uploaded as stored (top row first), so texture coordinate v = 0 is the picture's
// top edge and v = 1 its bottom; every quad that shows a texture maps it that way.
#pragma once

#include "platform/render/image.h"

namespace platform {

class Texture {
public:
    explicit Texture(Image image);
    ~Texture();  // frees the GL texture if the context it was made in still exists
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }

    // The GL name; uploads on the first call and after Update. Needs a current context.
    unsigned glId();
    // Replaces the pixels (labels re-render into the same texture); uploaded on next glId().
    void Update(Image image);

private:
    void Upload();

    Image image_;
    unsigned id_ = 0;
    unsigned generation_ = 0;  // the GL context generation id_ belongs to
    bool dirty_ = true;
};

}  // namespace platform
