// The item pictures the build made, seen from the game: a level's first start, with an empty
// data directory, takes them and photographs nothing, and each is the photo the game would
// have taken of the item right then; the build ships no picture the level does not ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_preview_controller.h"
#include "inventory/item_picture_cache.h"
#include "inventory/item_pictures.h"
#include "inventory/item_preview.h"
#include "platform/app/window.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "support/walkthrough.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_item_preview_controller.h"
#include "tutorial/tutorial_manager.h"
#include "support/texture_pixels.h"

using namespace hollowmere;

namespace {

// The tutorial (0) and every room there is.
std::vector<int> Levels() {
    std::vector<int> levels{0};
    for (int n = 1; n <= 20; ++n)
        if (GameManager::LevelExists(n)) levels.push_back(n);
    return levels;
}

class ShippedItemPictures : public ::testing::TestWithParam<int> {};

// Takes the photo of the item as the item preview takes it at start-up.
platform::Image PhotoOf(platform::Camera& camera, platform::SceneObject& copy) {
    copy.transform.localPosition = platform::Vec3(0);
    copy.transform.localScale = copy.GetComponent<ItemPreview>()->defaultScale;
    copy.SetActive(true);
    platform::Image photo = PhotographItem(camera, copy, ItemPreviewSet::kPictureSize);
    copy.SetActive(false);
    return photo;
}

}  // namespace

TEST_P(ShippedItemPictures, FirstStartTakesTheBuildsPicturesAndPhotographsNothing) {
    const int number = GetParam();
    // A phone-sized screen of another shape than the build's: the pictures do not depend on it.
    hollowmere::testing::Walkthrough game(number, 720, 1280, false);
    ASSERT_NE(platform::Window::Open(160, 160, "shipped item pictures"), nullptr);
    game.Step(2);

    ItemPreviewSet* previews = nullptr;
    platform::SceneObject* cameraObject = nullptr;
    if (number == 0) {
        previews = game.tutorial().tutorialItemPreviewController;
        cameraObject = game.tutorial().tutorialInventoryController->panelCamera;
    } else {
        previews = game.manager().gameItemPreviewController;
        cameraObject = game.manager().gameInventoryController->panelCamera;
    }
    ASSERT_NE(previews, nullptr);
    ASSERT_NE(cameraObject, nullptr);
    platform::Camera& camera = *cameraObject->GetComponent<platform::Camera>();

    EXPECT_TRUE(platform::ListFiles("Item Pictures").empty()) << "an item was photographed at start-up";
    const std::vector<platform::SpriteRef>& pictures = game.room().itemSprites;
    int made = 0;
    for (size_t i = 0; i < previews->itemObjects1.size(); ++i) {
        if (!previews->itemObjects1[i]) continue;
        ASSERT_LT(i, pictures.size());
        ASSERT_NE(pictures[i], nullptr) << "item " << i << " has no picture";
        if (!pictures[i]->resourcePath.empty()) continue;  // the room gives this one
        ++made;
        const platform::Image& shipped = hollowmere::testing::PixelsOf(*pictures[i]->texture);
        platform::Image photo = PhotoOf(camera, *previews->itemObjects1[i]);
        ASSERT_TRUE(photo.Valid()) << "item " << i;
        EXPECT_EQ(shipped.width, photo.width) << "item " << i;
        EXPECT_TRUE(shipped.rgba == photo.rgba) << "item " << i << ": the build's picture is not the game's photo";
    }
    // And the build ships nothing the level does not ask for.
    const std::string level = ItemPictureLevelName(number);
    std::error_code missing;
    auto shipped = std::filesystem::directory_iterator(std::string(HM_GENERATED_DIR) + "/" + ShippedItemPictureFolder(level), missing);
    EXPECT_EQ(made, std::distance(shipped, std::filesystem::directory_iterator())) << level;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedItemPictures, ::testing::ValuesIn(Levels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Tutorial") : "Room" + std::to_string(info.param);
                         });
