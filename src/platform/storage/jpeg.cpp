// JPEG through stb_image and stb_image_write, as png.cpp does for PNG.
#include "platform/storage/jpeg.h"

#include "platform/storage/files.h"
#include "platform/storage/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

bool HasJpegSignature(const std::vector<std::uint8_t>& data) {
    // The size test comes first, so data shorter than three bytes is not read past its end.
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// The encoder calls this repeatedly with pieces of the output; context is the vector that SaveJpeg
// passed in.
void AppendToVector(void* context, void* bytes, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    out->insert(out->end(), begin, begin + size);
}

}  // namespace

// The name must be longer than the extension and the case must match: "a.jpg" passes, ".jpg" and
// "a.JPG" do not.
bool IsJpegFile(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0; }

bool ReadJpegSize(const std::string& absolutePath, int& width, int& height) {
    std::FILE* file = std::fopen(absolutePath.c_str(), "rb");
    if (!file) return false;
    unsigned char start[3] = {};
    // stbi_info_from_file also accepts other picture formats, so the signature is tested first.
    bool jpeg = std::fread(start, 1, 3, file) == 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF;
    // Puts back the three bytes just read, since stb_image must see the header from its start.
    std::rewind(file);
    int channels = 0;
    bool ok = jpeg && stbi_info_from_file(file, &width, &height, &channels) && width > 0 && height > 0;
    std::fclose(file);
    return ok;
}

bool SaveJpeg(const std::string& absolutePath, const Image& image, int quality) {
    if (!image.Valid()) return false;
    std::vector<std::uint8_t> out;
    // The flip setting is global to stb_image_write, so it is set before each save.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_jpg_to_func(AppendToVector, &out, image.width, image.height, 4, image.rgba.data(), quality))
        return false;
    // The picture is encoded fully in memory first, so a failed encoding leaves an existing file
    // alone.
    return !out.empty() && WriteFileAt(absolutePath, out);
}

std::optional<Image> LoadJpeg(const std::string& absolutePath) {
    std::optional<std::vector<std::uint8_t>> data = ReadFileAt(absolutePath);
    if (!data || !HasJpegSignature(*data)) return std::nullopt;
    return DecodeAnyPicture(*data);
}

}  // namespace platform
