// Lazy texture upload; see texture.h. Linear filtering, clamped edges, no mipmaps:
// pictures are shown near their own size.
#include "platform/render/texture.h"

#include "platform/render/gl.h"

#include <utility>

#include "platform/render/gl_util.h"

namespace platform {

namespace {
// An invalid picture shows as one magenta pixel rather than failing in the driver.
Image Checked(Image image) {
    if (image.Valid()) return image;
    return Image{1, 1, {255, 0, 255, 255}};
}
}  // namespace

Texture::Texture(Image image) : image_(Checked(std::move(image))) {}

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
    dirty_ = true;
}

void Texture::Upload() {
    if (!id_) {
        GLuint id = 0;
        glGenTextures(1, &id);
        id_ = id;
        generation_ = gl::ContextGeneration();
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
}

}  // namespace platform
