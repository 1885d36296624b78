// A texture: RGBA pixels uploaded to GL lazily, on the first glId(). A texture made from a
// picture in memory keeps its pixels (they are the only copy, needed again if the context is
// lost); a texture read from a PNG file decodes it only when first drawn and drops the pixels
// once they are on the GPU, reading the file again should the context be made anew. Pictures
// that are seldom shown (hint pictures, level previews) so cost no memory and no decoding
// until they are.
// Rows are uploaded as stored (top row first), so texture coordinate v = 0 is the picture's
// top edge and v = 1 its bottom; every quad that shows a texture maps it that way.
#pragma once

#include <string>

#include "platform/render/image.h"

namespace platform {

class Texture {
public:
    explicit Texture(Image image);
    // A PNG (or ".jpg" JPEG) file of the given size (read from its header), decoded when first drawn.
    Texture(std::string pngFile, int width, int height);
    ~Texture();  // frees the GL texture if the context it was made in still exists
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels kept on the CPU: always for a picture made in memory; for one read from a
    // file, none once it is uploaded.
    const Image& image() const { return image_; }

    // The GL name; uploads on the first call and after Update. Needs a current context.
    unsigned glId();
    // Replaces the pixels (labels re-render into the same texture); uploaded on next glId().
    void Update(Image image);

private:
    void Upload();

    Image image_;
    std::string file_;  // the PNG the pixels come from, "" for a picture made in memory
    int width_ = 0;
    int height_ = 0;
    unsigned id_ = 0;
    unsigned generation_ = 0;  // the GL context generation id_ belongs to
    bool dirty_ = true;
};

}  // namespace platform
