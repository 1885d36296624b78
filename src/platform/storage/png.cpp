// PNG through stb_image and stb_image_write (Debian's libstb supplies the implementations).
// stb's flip switches are process-wide, so each call sets them to "no flip" before using stb.
#include "platform/storage/png.h"

#include "platform/storage/files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Converts between RGBA images and PNG bytes, in memory or through files. SavePng encodes with
// EncodePng and then writes; LoadPng reads the file and passes its bytes to DecodePng, which lets
// nothing without the PNG signature through to DecodeAnyPicture, where the pixels are decoded.
// Failure comes back as an empty vector, nullopt or false, with no message from here.
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool HasPngSignature(const std::vector<std::uint8_t>& data) {
    return data.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin());
}

// stb calls this with the next piece of output; appending gives the right bytes whether they come
// in one piece or several.
void AppendToVector(void* context, void* bytes, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    out->insert(out->end(), begin, begin + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (!image.Valid()) return out;
    stbi_flip_vertically_on_write(0);
    // The stride of width * 4 means rows are packed without padding: 100 pixels take 400 bytes.
    int ok = stbi_write_png_to_func(AppendToVector, &out, image.width, image.height, 4,
                                    image.rgba.data(), image.width * 4);
    // Partial output is dropped, because SavePng takes an empty vector as the sign of failure.
    if (!ok) out.clear();
    return out;
}

std::optional<Image> DecodePng(const std::vector<std::uint8_t>& data) {
    if (!HasPngSignature(data)) return std::nullopt;
    return DecodeAnyPicture(data);
}

std::optional<Image> DecodeAnyPicture(const std::vector<std::uint8_t>& data) {
    // stb takes the length as an int, so a larger size would be mangled by the cast below.
    if (data.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    stbi_set_flip_vertically_on_load(0);
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width,
                                            &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the whole product is computed in size_t and cannot overflow
    // int.
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

bool SavePng(const std::string& absolutePath, const Image& image) {
    std::vector<std::uint8_t> encoded = EncodePng(image);
    return !encoded.empty() && WriteFileAt(absolutePath, encoded);
}

std::optional<Image> LoadPng(const std::string& absolutePath) {
    std::optional<std::vector<std::uint8_t>> data = ReadFileAt(absolutePath);
    if (!data) return std::nullopt;
    return DecodePng(*data);
}

bool ReadPngSize(const std::string& absolutePath, int& width, int& height) {
    std::FILE* file = std::fopen(absolutePath.c_str(), "rb");
    if (!file) return false;
    std::array<std::uint8_t, 8> signature{};
    bool png = std::fread(signature.data(), 1, signature.size(), file) == signature.size() && signature == kPngSignature;
    // The signature test consumed eight bytes, and stb has to read them again itself.
    std::rewind(file);
    int channels = 0;
    bool ok = png && stbi_info_from_file(file, &width, &height, &channels) && width > 0 && height > 0;
    std::fclose(file);
    return ok;
}

}  // namespace platform
