// hm_texpack IN OUT: packs one model texture (JPEG or PNG) into a ready-to-upload KTX file.
// What a texture is used for follows its name, as the art pipeline gives it:
//   "... Light"      a lightmap atlas: sRGB colour, one level (mips would blend its islands)
//   "... Occlusion"  an occlusion atlas: one grey channel, one level
//   anything else    a tiling colour map: sRGB colour with every mip level, each filtered in
//                    linear light from the one above, as the driver would make them
// Alpha is dropped (the model shader never reads it). The same input gives the same bytes.
#include <stb_dxt.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/packed_texture.h"

namespace {

using platform::PackedFormat;
using platform::PackedLevel;
using platform::PackedTexture;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

float ToLinear(unsigned char v) {
    float c = static_cast<float>(v) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

unsigned char ToSrgb(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<unsigned char>(std::lround(s * 255.0f));
}

// The next mip level: each texel the mean of the 2x2 it covers, in linear light.
Picture HalfSize(const Picture& in) {
    Picture out;
    out.width = std::max(1, in.width / 2);
    out.height = std::max(1, in.height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                float sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        int sx = std::min(in.width - 1, x * 2 + dx), sy = std::min(in.height - 1, y * 2 + dy);
                        sum += ToLinear(in.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(in.width) + static_cast<size_t>(sx)) * 4 + static_cast<size_t>(c)]);
                    }
                out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] = ToSrgb(sum / 4);
            }
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

// One level in 4x4 blocks; blocks past the picture's edge repeat its last row and column.
PackedLevel Compress(const Picture& picture, PackedFormat format) {
    PackedLevel level;
    level.width = picture.width;
    level.height = picture.height;
    level.blocks.resize(platform::PackedLevelBytes(picture.width, picture.height));
    unsigned char* out = level.blocks.data();
    for (int by = 0; by < picture.height; by += 4)
        for (int bx = 0; bx < picture.width; bx += 4) {
            unsigned char rgba[64], red[16];
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    int sx = std::min(picture.width - 1, bx + x), sy = std::min(picture.height - 1, by + y);
                    const unsigned char* p = &picture.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(picture.width) + static_cast<size_t>(sx)) * 4];
                    std::copy(p, p + 4, rgba + (y * 4 + x) * 4);
                    rgba[(y * 4 + x) * 4 + 3] = 255;
                    red[y * 4 + x] = p[0];
                }
            if (format == PackedFormat::Grey) stb_compress_bc4_block(out, red);
            else stb_compress_dxt_block(out, rgba, 0, STB_DXT_HIGHQUAL);
            out += 8;
        }
    return level;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hm_texpack IN.jpg|IN.png OUT.ktx\n");
        return 64;
    }
    std::filesystem::path in = argv[1], out = argv[2];
    Picture picture;
    int channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* pixels = stbi_load(in.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "hm_texpack: %s: cannot be read (%s)\n", in.string().c_str(), stbi_failure_reason());
        return 1;
    }
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    stbi_image_free(pixels);

    std::string stem = in.stem().string();
    bool occlusion = EndsWith(stem, " Occlusion"), light = EndsWith(stem, " Light");
    PackedTexture texture;
    texture.format = occlusion ? PackedFormat::Grey : PackedFormat::ColourSrgb;
    texture.levels.push_back(Compress(picture, texture.format));
    if (!occlusion && !light)
        while (picture.width > 1 || picture.height > 1) {
            picture = HalfSize(picture);
            texture.levels.push_back(Compress(picture, texture.format));
        }

    std::vector<std::uint8_t> bytes = platform::EncodeKtx(texture);
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
    std::filesystem::path temporary = out.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "hm_texpack: cannot write %s\n", out.string().c_str());
            return 1;
        }
    }
    std::filesystem::rename(temporary, out);
    return 0;
}
