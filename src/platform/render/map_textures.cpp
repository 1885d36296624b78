// Model textures; see map_textures.h.
#include "platform/render/map_textures.h"

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"
#include <stb_image.h>

#include <algorithm>
#include <iostream>

#include "platform/scene/resources.h"

namespace platform::gl {

namespace {

constexpr float kMostAnisotropy = 8.0f;

float Anisotropy() {
    static float most = [] {
        if (!HasExtension("GL_EXT_texture_filter_anisotropic") &&
            !HasExtension("GL_ARB_texture_filter_anisotropic"))
            return 0.0f;
        GLfloat driverMost = 0;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &driverMost);
        return std::min(driverMost, kMostAnisotropy);
    }();
    return most;
}

}  // namespace

unsigned MapTextures::Get(const std::string& path, MapKind kind) {
    if (path.empty()) return White();
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    unsigned id = Load(path, kind);
    textures_.emplace(path, id);
    return id;
}

unsigned MapTextures::Load(const std::string& path, MapKind kind) {
    std::string file = Resources::Find("Models/" + path, {".jpg", ".png"});
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = file.empty() ? nullptr : stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        std::cerr << "Models/" << path << ": texture cannot be read; drawn white\n";
        return White();
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint format = kind == MapKind::Occlusion ? GL_RGBA8 : GL_SRGB8_ALPHA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (kind == MapKind::Colour) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (float a = Anisotropy(); a > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, a);
        bytes = bytes * 4 / 3;
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    bytes_ += bytes;
    return id;
}

unsigned MapTextures::White() {
    if (white_) return white_;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    white_ = id;
    return white_;
}

void MapTextures::Forget() {
    textures_.clear();
    white_ = 0;
    bytes_ = 0;
}

void MapTextures::Release() {
    for (auto& [path, id] : textures_)
        if (id != white_) {
            GLuint name = id;
            glDeleteTextures(1, &name);
        }
    if (white_) {
        GLuint name = white_;
        glDeleteTextures(1, &name);
    }
    Forget();
}

}  // namespace platform::gl
