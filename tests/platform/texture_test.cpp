// A picture read from a file keeps no pixels of its own: it is decoded when first drawn, and a
// new GL context reads the file again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/app/window.h"
#include "platform/render/sprite.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "support/scratch_data_dir.h"
#include "support/texture_pixels.h"

using namespace platform;

namespace {

TEST(TextureFromFile, PixelsAreReadWhenDrawnAndAgainForANewContextButNeverKept) {
    hollowmere::testing::ScratchDataDir data;
    Image picture{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        picture.rgba.insert(picture.rgba.end(), {std::uint8_t(40 * i), 200, std::uint8_t(255 - 30 * i), 255});
    ASSERT_TRUE(WriteFile("picture.png", EncodePng(picture)));

    std::shared_ptr<Texture> texture;
    {
        Runtime rt;
        ASSERT_NE(Window::Open(16, 16, "texture test"), nullptr);
        texture = Sprite::FromFile(*DataPath("picture.png"), 3, 2)->texture;
        EXPECT_TRUE(texture->image().rgba.empty()) << "nothing decoded before it is drawn";
        EXPECT_EQ(hollowmere::testing::PixelsOf(*texture).rgba, picture.rgba);
        EXPECT_TRUE(texture->image().rgba.empty()) << "nothing kept once on the GPU";
    }
    Runtime rt;
    ASSERT_NE(Window::Open(16, 16, "texture test, a new context"), nullptr);
    EXPECT_EQ(hollowmere::testing::PixelsOf(*texture).rgba, picture.rgba);
}

}  // namespace
