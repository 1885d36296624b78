// Pictures decoded from a file keep their pixels only until they are on the GPU; a new GL
// context reads the file again.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/window.h"
#include "platform/render/sprite.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "support/scratch_data_dir.h"

using namespace platform;

namespace {

std::vector<std::uint8_t> PixelsOnTheGpu(unsigned id, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST(TextureFromFile, PixelsAreDroppedOnceUploadedAndReadFromTheFileForANewContext) {
    hollowmere::testing::ScratchDataDir data;
    Image picture{3, 2, {}};
    for (int i = 0; i < 6; ++i) picture.rgba.insert(picture.rgba.end(), {std::uint8_t(40 * i), 200, std::uint8_t(255 - 30 * i), 255});
    ASSERT_TRUE(WriteFile("picture.png", EncodePng(picture)));
    std::string path = *DataPath("picture.png");

    std::shared_ptr<Texture> texture;
    {
        Runtime rt;
        ASSERT_NE(Window::Open(16, 16, "texture test"), nullptr);
        texture = Sprite::FromFile(picture, path)->texture;
        EXPECT_EQ(texture->image().rgba, picture.rgba) << "kept until drawn";
        unsigned id = texture->glId();
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(texture->image().rgba.empty()) << "dropped once on the GPU";
        EXPECT_EQ(PixelsOnTheGpu(id, 3, 2), picture.rgba);
    }
    Runtime rt;
    ASSERT_NE(Window::Open(16, 16, "texture test, a new context"), nullptr);
    unsigned id = texture->glId();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(PixelsOnTheGpu(id, texture->width(), texture->height()), picture.rgba);
}

}  // namespace
