// Lazy texture upload; see texture.h. Linear filtering, clamped edges, no mipmaps:
// pictures are shown near their own size.
#include "platform/render/texture.h"

#include "platform/render/gl.h"

#include <iostream>
#include <optional>
#include <utility>

#include "platform/render/gl_util.h"
#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"

namespace platform {

namespace {
// An invalid picture shows as one magenta pixel rather than failing in the driver.
Image Checked(Image image) {
    if (image.Valid()) return image;
    return Image{1, 1, {255, 0, 255, 255}};
}
}  // namespace

Texture::Texture(Image image) : image_(Checked(std::move(image))), width_(image_.width), height_(image_.height) {}

Texture::Texture(std::string pngFile, int width, int height)
    : file_(std::move(pngFile)), width_(width), height_(height) {}

Texture::~Texture() {
    if (id_ && generation_ == gl::ContextGeneration()) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

unsigned Texture::glId() {
    if (!gl::HasContext()) return 0;
    if (generation_ != gl::ContextGeneration()) {  // made under a context that is gone
        id_ = 0;
        dirty_ = true;
    }
    if (dirty_) Upload();
    return id_;
}

void Texture::Update(Image image) {
    Image next = Checked(std::move(image));
    image_ = std::move(next);
    file_.clear();
    width_ = image_.width;
    height_ = image_.height;
    dirty_ = true;
}

void Texture::Upload() {
    if (!id_) {
        GLuint id = 0;
        glGenTextures(1, &id);
        id_ = id;
        generation_ = gl::ContextGeneration();
    }
    if (!file_.empty()) {
        std::optional<Image> read = IsJpegFile(file_) ? LoadJpeg(file_) : LoadPng(file_);
        // A file changed or damaged since its header was read shows as one magenta pixel.
        if (!read || read->width != width_ || read->height != height_) {
            std::cerr << file_ << ": picture cannot be read; drawn magenta\n";
            read = Image{};
        }
        image_ = Checked(std::move(*read));
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    HM_GL_CHECK("texture upload");
    dirty_ = false;
    if (!file_.empty()) image_ = Image{};
}

}  // namespace platform
