// Model textures; see map_textures.h.
#include "platform/render/map_textures.h"

#include "platform/render/gl.h"
#include "platform/render/gl_util.h"
#include <stb_image.h>

#include <algorithm>
#include <iostream>

#include "platform/render/packed_texture.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace platform::gl {

namespace {

// Turns model map paths into GL textures and caches them by path. Get answers from the cache or
// calls Load, which tries LoadPacked first and falls back to decoding the picture; either way
// SetSampling then sets filtering and wrapping on the texture still bound. White() stands in for
// empty paths and failed loads.
constexpr float kMostAnisotropy = 8.0f;

float Anisotropy() {
    // Asked once and kept for the whole process, so the first call needs a current context. A
    // driver maximum of 16 gives 8 and one of 4 gives 4; 0 means no support and fails the a > 1
    // test in SetSampling.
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

// Whether the driver takes both packed formats (sRGB colour blocks and one-channel blocks).
bool TakesPackedTextures() {
    static bool takes = HasExtension("GL_EXT_texture_compression_s3tc") && HasExtension("GL_EXT_texture_sRGB") &&
                        HasExtension("GL_ARB_texture_compression_rgtc");
    return takes;
}

// The packed form a map of this kind must have: its format and whether it carries every
// mip level down to 1 x 1 (colour maps) or only its own (atlases).
bool Fits(const PackedTexture& packed, MapKind kind) {
    PackedFormat format = kind == MapKind::Occlusion ? PackedFormat::Grey : PackedFormat::ColourSrgb;
    // A 1024 x 512 colour map needs 11 levels, since 1024 halves to 1 in ten steps; a Light or
    // Occlusion map must have exactly one.
    int levels = kind == MapKind::Colour ? PackedTexture::FullMipCount(packed.width(), packed.height()) : 1;
    return packed.format == format && static_cast<int>(packed.levels.size()) == levels;
}

void SetSampling(MapKind kind, int levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (kind == MapKind::Colour) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (float a = Anisotropy(); a > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, a);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // Clamping keeps linear filtering at one border from mixing in texels of the opposite
        // border, as repeating would.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

unsigned MapTextures::Get(const std::string& path, MapKind kind) {
    if (path.empty()) return White();
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    unsigned id = Load(path, kind);
    // A failed path is stored too, under the white name, so its file is not tried again until
    // Forget or Release empties the cache.
    textures_.emplace(path, id);
    return id;
}

unsigned MapTextures::Load(const std::string& path, MapKind kind) {
    if (unsigned id = LoadPacked(path, kind)) return id;
    std::string file = Resources::Find("Models/" + path, {".jpg", ".png"});
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image return four channels whatever the file holds, which
    // GL_RGBA and the byte count below rely on.
    stbi_uc* pixels = file.empty() ? nullptr : stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        std::cerr << "Models/" << path << ": texture cannot be read; drawn white\n";
        return White();
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An sRGB format makes the GPU convert to linear when sampling; occlusion values are linear
    // already and would come out too dark.
    GLint format = kind == MapKind::Occlusion ? GL_RGBA8 : GL_SRGB8_ALPHA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    int levels = 1;
    if (kind == MapKind::Colour) {
        glGenerateMipmap(GL_TEXTURE_2D);
        levels = PackedTexture::FullMipCount(w, h);
        // Each level has about a quarter of the texels of the one before, so the sum nears 4/3: a
        // 1024 x 1024 map takes 4194304 bytes and is counted as 5592405.
        bytes = bytes * 4 / 3;
    }
    SetSampling(kind, levels);
    bytes_ += bytes;
    return id;
}

// The packed form the build made of a map (Models/<path>.ktx among the generated files), if
// there is one of the right kind and the driver takes it; 0 otherwise.
unsigned MapTextures::LoadPacked(const std::string& path, MapKind kind) {
    if (!usePacked_ || !TakesPackedTextures()) return 0;
    std::string file = Resources::Find("Models/" + path, {".ktx"});
    if (file.empty()) return 0;
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileAt(file);
    std::optional<PackedTexture> packed = bytes ? DecodeKtx(*bytes) : std::nullopt;
    // No GL name has been made yet, so returning 0 leaves nothing to free and Load goes on to the
    // picture.
    if (!packed || !Fits(*packed, kind)) {
        std::cerr << file << ": not a packed texture of the kind its model uses; the picture is read instead\n";
        return 0;
    }
    bytes.reset();
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    int level = 0;
    for (const PackedLevel& l : packed->levels) {
        glCompressedTexImage2D(GL_TEXTURE_2D, level++, static_cast<GLenum>(packed->format), l.width, l.height, 0,
                               static_cast<GLsizei>(l.blocks.size()), l.blocks.data());
        bytes_ += l.blocks.size();
    }
    SetSampling(kind, static_cast<int>(packed->levels.size()));
    HM_GL_CHECK("packed texture upload");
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

// Makes no GL call: the names went with their context, and deleting them under a new one could hit
// unrelated textures with the same numbers.
void MapTextures::Forget() {
    textures_.clear();
    white_ = 0;
    bytes_ = 0;
}

void MapTextures::Release() {
    // Failed paths share the white name, so it is passed over here and deleted once below.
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
