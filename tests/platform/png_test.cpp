// PNG round trips: every pixel and the row order survive, other PNG layouts come back as RGBA,
// and bad images or bad data are refused instead of crashing.
#include "platform/storage/png.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Image;
using Bytes = std::vector<std::uint8_t>;

// Every pixel different, alpha included, so a lost row, column or channel shows.
Image Pattern(int width, int height) {
    // The colour of channel c is x * 7 + y * 13 + c * 61 cut to its low eight bits: pixel (2, 1)
    // gives 27, 88, 149, 210. The buffer starts empty and grows row by row from y = 0, ending at
    // width * height * 4 bytes.
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<std::uint8_t>(x * 7 + y * 13 + c * 61));
    return image;
}

// Reads four bytes, highest first, as PNG stores its numbers: 0, 0, 1, 0 gives 256. The first byte
// is widened to unsigned before the shift, since a promoted int moved up by 24 could run into its
// sign bit. There is no bounds check, so at + 3 must lie inside the data.
std::uint32_t BigEndianAt(const Bytes& bytes, std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
}

TEST(Png, EncodeThenDecodeRestoresEveryPixel) {
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {17, 5}, {2, 31}, {64, 64}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Image original = Pattern(width, height);
        Bytes png = platform::EncodePng(original);
        // The two reads below reach byte 23, so a shorter result has to end the test here. Eight
        // signature bytes, a chunk length and a chunk type come first, which puts the width at 16
        // and the height at 20.
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(BigEndianAt(png, 16), std::uint32_t(width)) << "IHDR width";
        EXPECT_EQ(BigEndianAt(png, 20), std::uint32_t(height)) << "IHDR height";
        std::optional<Image> decoded = platform::DecodePng(png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->rgba, original.rgba);
    }
}

TEST(Png, TopRowStaysFirstEvenIfSomeoneFlippedStb) {
    // Red is the top row. If just one of the two calls below obeyed its flip flag, blue would come
    // first in the result.
    Image redOverBlue{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    stbi_flip_vertically_on_write(1);
    Bytes png = platform::EncodePng(redOverBlue);
    stbi_set_flip_vertically_on_load(1);
    std::optional<Image> decoded = platform::DecodePng(png);
    // The flag is global to stb, so it goes back before the assertion: a failing ASSERT leaves the
    // test at once and would hand the flipped state to later tests.
    stbi_set_flip_vertically_on_load(0);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba, redOverBlue.rgba);
}

// Write callback for stb. It appends, because stb may deliver one file in several pieces; context
// must point to a live Bytes.
void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

TEST(Png, GreyAndRgbFilesComeBackAsRgba) {
    const std::uint8_t grey[] = {0, 128, 255};
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    struct Case {
        int channels;
        const std::uint8_t* pixels;
        Bytes expected;
    };
    const Case cases[] = {
        {1, grey, {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}},
        {3, rgb, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        Bytes png;
        // The last argument is the row stride in bytes: three pixels make 3 for grey and 9 for
        // RGB.
        ASSERT_TRUE(stbi_write_png_to_func(AppendTo, &png, 3, 1, c.channels, c.pixels, 3 * c.channels));
        std::optional<Image> decoded = platform::DecodePng(png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 3);
        EXPECT_EQ(decoded->height, 1);
        EXPECT_EQ(decoded->rgba, c.expected);
    }
}

TEST(Png, InvalidImagesAreNotEncoded) {
    // A 2 x 2 image needs exactly 16 bytes, so 15 and 17 miss by one on either side. The 0 x 0
    // image has a matching byte count and must be refused for its size alone.
    const Image invalid[] = {
        {0, 0, {}},
        {0, 4, {}},
        {-2, 2, Bytes(16)},
        {2, 2, Bytes(15)},
        {2, 2, Bytes(17)},
    };
    for (const Image& image : invalid) {
        EXPECT_FALSE(image.Valid());
        EXPECT_TRUE(platform::EncodePng(image).empty()) << image.width << "x" << image.height;
    }
}

TEST(Png, DataThatIsNotAGoodPngIsRefused) {
    Bytes good = platform::EncodePng(Pattern(40, 40));
    // 33 bytes are the 8 of the signature plus the 25 of the IHDR chunk: length 4, type 4, data
    // 13, checksum 4.
    Bytes headerOnly(good.begin(), good.begin() + 33);
    Bytes badSignature = good;
    badSignature[1] = 'Q';
    Bytes brokenHeader = good;
    for (std::size_t i = 16; i < 24; ++i) brokenHeader[i] = 0xff;

    // A BMP that stb itself would happily read: a PNG decoder must still say no.
    Bytes bmp;
    ASSERT_TRUE(stbi_write_bmp_to_func(AppendTo, &bmp, 1, 1, 4, Pattern(1, 1).rgba.data()));

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"signature only", Bytes(good.begin(), good.begin() + 8)},
        {"header only", headerOnly},
        {"bad signature", badSignature},
        {"broken header", brokenHeader},
        {"bmp", bmp},
    };
    for (const auto& [name, data] : cases) EXPECT_EQ(platform::DecodePng(data), std::nullopt) << name;
}

TEST(Png, SaveAndLoadByAbsolutePath) {
    // A writable array, because mkdtemp puts the real name in place of the X characters.
    char pattern[] = "/tmp/hm-png-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    Image image = Pattern(9, 4);

    // The fresh folder has no "nested" inside it, so saving has to create the parent folder too.
    ASSERT_TRUE(platform::SavePng(root + "/nested/pic.png", image));
    std::optional<Image> loaded = platform::LoadPng(root + "/nested/pic.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rgba, image.rgba);

    EXPECT_EQ(platform::LoadPng(root + "/missing.png"), std::nullopt);
    EXPECT_FALSE(platform::SavePng(root + "/invalid.png", Image{2, 2, {}}));
    EXPECT_FALSE(fs::exists(root + "/invalid.png"));
    fs::remove_all(root);
}

}  // namespace
