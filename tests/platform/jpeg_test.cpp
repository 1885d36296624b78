// JPEG pictures: a round trip keeps the picture (within JPEG's loss) and its row order, other
// data is refused, and a sprite is found as a .jpg where no .png of its name exists.
#include "platform/storage/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/sprite.h"
#include "platform/storage/png.h"

namespace {

using platform::Image;

// Smooth bands, dark at the top and light at the bottom, so a flipped picture shows.
Image Bands(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto v = static_cast<std::uint8_t>(20 + y * 200 / height);
            image.rgba.insert(image.rgba.end(), {v, static_cast<std::uint8_t>(255 - v), 128, 255});
        }
    return image;
}

std::string TempDir() {
    char pattern[] = "/tmp/hm-jpeg-XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    return pattern;
}

TEST(Jpeg, RoundTripKeepsThePictureAndItsRows) {
    std::string root = TempDir();
    Image image = Bands(64, 48);
    ASSERT_TRUE(platform::SaveJpeg(root + "/pic.jpg", image));
    std::optional<Image> loaded = platform::LoadJpeg(root + "/pic.jpg");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width, 64);
    ASSERT_EQ(loaded->height, 48);
    long worst = 0;
    for (std::size_t i = 0; i < image.rgba.size(); ++i)
        worst = std::max(worst, std::labs(long(loaded->rgba[i]) - long(image.rgba[i])));
    EXPECT_LE(worst, 12) << "JPEG's loss stays small on smooth bands";
    EXPECT_EQ(loaded->rgba[3], 255);
    std::filesystem::remove_all(root);
}

TEST(Jpeg, OtherDataAndBadImagesAreRefused) {
    std::string root = TempDir();
    ASSERT_TRUE(platform::SavePng(root + "/pic.png", Bands(4, 4)));
    EXPECT_EQ(platform::LoadJpeg(root + "/pic.png"), std::nullopt) << "a PNG is not a JPEG";
    std::ofstream(root + "/cut.jpg") << "\xFF\xD8\xFF\xE0 not the rest";
    EXPECT_EQ(platform::LoadJpeg(root + "/cut.jpg"), std::nullopt);
    EXPECT_EQ(platform::LoadJpeg(root + "/missing.jpg"), std::nullopt);
    EXPECT_FALSE(platform::SaveJpeg(root + "/invalid.jpg", Image{2, 2, {}}));
    std::filesystem::remove_all(root);
}

// The game's generated pictures include rendered hint pictures stored as JPEG.
TEST(Jpeg, SpritesLoadFromJpegFiles) {
    platform::SpriteRef sprite = platform::Sprite::Load("Pictures/Previews/Level 1");
    ASSERT_TRUE(sprite);
    EXPECT_GT(sprite->size().x, 0);
}

}  // namespace
