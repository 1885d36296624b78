// The textures models are drawn with, by resource path under assets/Models/ ("Textures/Oak"
// is Textures/Oak.jpg or .png there). Each is read and uploaded once a context; the pixels are
// dropped once on the GPU. Where the build packed a map ready to upload (packed_texture.h),
// that is used instead and nothing is decoded. Colour maps are sRGB, mipmapped and repeating, with anisotropic
// filtering where the driver offers it. Lightmaps (sRGB) and occlusion maps (linear) are
// atlases of small islands holding smooth light, so they get no mip levels, which would blend
// islands with the empty space between them. A map that cannot be read is white, so the mesh
// still draws, and is reported once.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace platform::gl {

enum class MapKind { Colour, Light, Occlusion };

class MapTextures {
public:
    // The GL name for a map; "" names plain white. Needs a current context.
    unsigned Get(const std::string& path, MapKind kind);
    // Forgets every texture (the context that made them is gone) or frees them (it is not).
    void Forget();
    void Release();
    // Bytes the uploaded textures take, mip levels included.
    std::size_t bytes() const { return bytes_; }
    // Whether the packed forms the build makes are used where they exist (the default); off,
    // every map is read from its JPEG or PNG. Takes effect for maps not yet loaded.
    void SetUsePacked(bool use) { usePacked_ = use; }
    bool usePacked() const { return usePacked_; }

private:
    unsigned Load(const std::string& path, MapKind kind);
    unsigned LoadPacked(const std::string& path, MapKind kind);
    unsigned White();

    std::unordered_map<std::string, unsigned> textures_;
    unsigned white_ = 0;
    std::size_t bytes_ = 0;
    bool usePacked_ = true;
};

}  // namespace platform::gl
