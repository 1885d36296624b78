// Item pictures from two photos of a model: the matte arithmetic on known pixels, a real
// item model photographed in an offscreen window, and a room whose items lack pictures.
#include <gtest/gtest.h>

#include "inventory/inventory_scene.h"
#include "inventory/item_pictures.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_object.h"
#include "platform/app/window.h"
#include "support/texture_pixels.h"

using namespace hollowmere;
using platform::Image;

namespace {

Image OnePixelRow(std::vector<std::uint8_t> rgba) {
    Image image;
    image.width = static_cast<int>(rgba.size() / 4);
    image.height = 1;
    image.rgba = std::move(rgba);
    return image;
}

// The inventory scene with room 19 in an offscreen window, so photos can be taken.
class RoomPicturesTest : public hollowmere::testing::InventorySceneTest {
protected:
    void SetUp() override {
        ASSERT_NE(platform::Window::Open(320, 240, "room pictures"), nullptr);
        Open(320, 240, 19);
    }
};

}  // namespace

// Solid, empty and half-covered pixels: (200, 100, 0) at half coverage shows as (100, 50, 0)
// on black and (227, 177, 127) on white.
TEST(ItemPicturesTest, TheTwoGroundsGiveEachPixelsCoverageAndColour) {
    Image onBlack = OnePixelRow({30, 60, 90, 255, 0, 0, 0, 255, 100, 50, 0, 255});
    Image onWhite = OnePixelRow({30, 60, 90, 255, 255, 255, 255, 255, 227, 177, 127, 255});
    Image matte = ExtractMatte(onBlack, onWhite);
    ASSERT_TRUE(matte.Valid());
    EXPECT_EQ(std::vector<std::uint8_t>(matte.rgba.begin(), matte.rgba.begin() + 4),
              (std::vector<std::uint8_t>{30, 60, 90, 255}));
    EXPECT_EQ(matte.rgba[7], 0);
    EXPECT_EQ(matte.rgba[11], 128);
    EXPECT_NEAR(matte.rgba[8], 200, 2);
    EXPECT_NEAR(matte.rgba[9], 100, 2);
    EXPECT_EQ(matte.rgba[10], 0);
}

TEST(ItemPicturesTest, PhotosOfDifferentSizesGiveNoPicture) {
    EXPECT_FALSE(ExtractMatte(OnePixelRow({0, 0, 0, 255}), OnePixelRow({0, 0, 0, 255, 0, 0, 0, 255})).Valid());
}

// The gear model fills the middle of its picture in its own steel grey; the corners are clear.
TEST(ItemPicturesTest, AModelIsPhotographedOnAClearGround) {
    platform::Runtime rt;
    ASSERT_NE(platform::Window::Open(64, 64, "item picture"), nullptr);
    platform::SceneFile::LoadDocument(platform::Json::parse(R"({"objects": [
      {"name": "Light", "transform": {"rotation": [30, 20, 0]},
       "components": [{"type": "DirectionalLight", "intensity": 0.8}]},
      {"name": "Camera", "transform": {"position": [0, 0, -2]}, "active": false,
       "components": [{"type": "Camera", "fieldOfView": 30, "minHorizontalFieldOfView": 34, "clearDepthOnly": true}]},
      {"prefab": "Prefabs/Items/Small Gear", "name": "Gear", "active": true,
       "transform": {"rotation": [0, 0, 0]}}
    ]})"), "picture fixture", nullptr);
    platform::Camera& camera = *rt.FindObject("Camera")->GetComponent<platform::Camera>();
    platform::SpriteRef picture = DrawItemPicture(camera, *rt.FindObject("Gear"), 64);
    ASSERT_NE(picture, nullptr);
    const Image& image = hollowmere::testing::PixelsOf(*picture->texture);
    ASSERT_EQ(image.width, 64);
    auto alphaAt = [&](int x, int y) { return image.rgba[(static_cast<size_t>(y) * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(63, 63), 0);
    EXPECT_EQ(alphaAt(32, 40), 255);
    // The camera is handed back as it was.
    EXPECT_TRUE(camera.clearDepthOnly);
    EXPECT_EQ(camera.fieldOfView, 30);
    EXPECT_EQ(camera.minHorizontalFieldOfView, 34);
    EXPECT_EQ(camera.transform().position(), platform::Vec3(0, 0, -2));
}

// A room that gives the tin no picture and the gear none at all gets both photographed from
// their models at start; the key keeps the picture the room gives it.
TEST_F(RoomPicturesTest, ItemsWithoutAPictureGetOneFromTheirModel) {
    const std::vector<platform::SpriteRef>& pictures = game->roomController->itemSprites;
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1]->resourcePath, "Pictures/Digits/1");
    for (size_t item : {size_t{0}, size_t{2}}) {
        ASSERT_NE(pictures[item], nullptr) << item;
        const Image& image = hollowmere::testing::PixelsOf(*pictures[item]->texture);
        EXPECT_EQ(image.width, ItemPreviewSet::kPictureSize) << item;
        EXPECT_EQ(image.rgba[3], 0) << "corner of item " << item;
    }
    EXPECT_TRUE(ShownCopies().empty());  // the copies photographed are hidden again
}
