// Item pictures found before they are photographed: the build's picture for the level is taken
// first and nothing is kept then; without it a second start-up takes the picture kept in the
// data directory; a change to the model is a new picture, and a damaged file is replaced.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "inventory/item_picture_cache.h"
#include "platform/app/window.h"
#include "platform/render/camera.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "support/scratch_data_dir.h"
#include "support/texture_pixels.h"

using namespace hollowmere;
using platform::Image;

namespace {

constexpr int kSize = 64;
const char* kLevel = "Test Level";

// GoogleTest builds a new fixture for each test, so the scene and the folder of shipped pictures
// start over every time. The tests tell where a picture came from by its pixels: a solid red one
// was read from a file, one with a clear corner was photographed.
class ItemPictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(platform::Window::Open(kSize, kSize, "item picture cache"), nullptr);
        platform::SceneFile::LoadDocument(platform::Json::parse(R"({"objects": [
          {"name": "Light", "transform": {"rotation": [30, 20, 0]},
           "components": [{"type": "DirectionalLight", "intensity": 0.8}]},
          {"name": "Camera", "transform": {"position": [0, 0, -2]}, "active": false,
           "components": [{"type": "Camera", "fieldOfView": 30}]},
          {"prefab": "Prefabs/Items/Small Gear", "name": "Gear", "active": true}
        ]})"), "picture cache fixture", nullptr);
        camera = rt.FindObject("Camera")->GetComponent<platform::Camera>();
        gear = rt.FindObject("Gear");
        // The build's pictures come from a folder of this test's own, after the assets.
        std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-shipped-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in place, so pattern holds the real
        // path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        shippedRoot = pattern;
        roots = platform::Resources::roots();
        // The first root stays in front so models can still be loaded by resource path during a
        // test.
        platform::Resources::SetRoots({roots.front(), shippedRoot});
    }
    // The resource roots outlive the fixture, so the saved list goes back before the folder they
    // point to is deleted. The error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        platform::Resources::SetRoots(roots);
        std::error_code ignored;
        std::filesystem::remove_all(shippedRoot, ignored);
    }
    platform::SpriteRef Picture() { return CachedItemPicture(*camera, *gear, kSize, kLevel); }
    // Worked out anew on each call from the model as it stands, so the path changes once the model
    // does.
    std::string File() { return ItemPictureFile(*camera, *gear, kSize); }
    // Where the build would have put this picture for the level.
    std::string ShippedFile(const std::string& level = kLevel) {
        // The level appears only in the folder, not in the key, so the same picture shipped for
        // two levels differs only in its directory.
        return shippedRoot + "/" + ShippedItemPictureFolder(level) + "/" + ItemPictureKey(*camera, *gear, kSize) + ".png";
    }
    // Takes raw bytes rather than an image so that a case can also ship a file that is no valid
    // picture.
    void Ship(const std::vector<std::uint8_t>& bytes, const std::string& level = kLevel) {
        std::filesystem::create_directories(std::filesystem::path(ShippedFile(level)).parent_path());
        ASSERT_TRUE(platform::WriteFileAt(ShippedFile(level), bytes));
    }
    static Image Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // Filling with 255 first leaves every alpha opaque, since the loop below sets only the
        // three colours.
        Image image{kSize, kSize, std::vector<std::uint8_t>(static_cast<size_t>(kSize) * kSize * 4, 255)};
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = r;
            image.rgba[i + 1] = g;
            image.rgba[i + 2] = b;
        }
        return image;
    }
    static bool IsSolidRed(const platform::SpriteRef& picture) {
        const Image& image = hollowmere::testing::PixelsOf(*picture->texture);
        // Samples the first pixel and pixel 2048, which is the start of row 32 of 64; the factor 4
        // turns a pixel number into a byte offset.
        return image.rgba[0] == 250 && image.rgba[1] == 0 && image.rgba[(kSize * kSize / 2) * 4] == 250;
    }

    // Declared before the runtime, so it is destroyed after it.
    hollowmere::testing::ScratchDataDir dataDir;
    std::string shippedRoot;
    std::vector<std::string> roots;
    platform::Runtime rt;
    platform::Camera* camera = nullptr;
    platform::SceneObject* gear = nullptr;
};

}  // namespace

TEST_F(ItemPictureCacheTest, KeptPictureIsTakenInsteadOfAPhoto) {
    ASSERT_FALSE(File().empty());
    EXPECT_FALSE(platform::FileExists(File()));
    platform::SpriteRef first = Picture();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(platform::FileExists(File())) << "the photo is kept";
    EXPECT_EQ(hollowmere::testing::PixelsOf(*first->texture).rgba[3], 0) << "a photo has a clear corner";

    // A kept picture that could not be a photo shows it was read back, not taken again.
    ASSERT_TRUE(platform::WriteFile(File(), platform::EncodePng(Solid(250, 0, 0))));
    platform::SpriteRef kept = Picture();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(IsSolidRed(kept));
}

TEST_F(ItemPictureCacheTest, ChangedModelOrDamagedFileIsPhotographedAgain) {
    std::string before = File();
    // Red goes in under the unchanged model's key, so a red result in the first case would mean
    // the old file was used for the new mesh.
    ASSERT_TRUE(platform::WriteFile(before, platform::EncodePng(Solid(250, 0, 0))));

    struct Case {
        const char* name;
        std::function<void()> change;
        // True if the change must lead to another file name, false if the same file must be
        // replaced.
        bool newKey;
    };
    const std::vector<Case> cases = {
        {"another mesh", [&] {
             auto* drawn = gear->GetComponentInChildren<platform::ModelRenderer>();
             // The old renderer is switched off, not removed, and a second one on the same object
             // draws the other mesh.
             drawn->enabled = false;
             auto* other = drawn->object().AddComponent<platform::ModelRenderer>();
             other->model = "Models/Items";
             other->mesh = "Brass Key";
         }, true},
        {"moved part", [&] { gear->transform.children()[0]->localPosition.x += 0.05f; }, true},
        {"damaged file", [&] { platform::WriteFile(File(), {1, 2, 3}); }, false},
        {"picture of another size", [&] { platform::WriteFile(File(), platform::EncodePng(Image{8, 8, std::vector<std::uint8_t>(256, 255)})); }, false},
    };
    // The cases build on each other: the model is not reset, so the moved part belongs to the gear
    // already drawn as a key, and the last two cases damage the file kept for that state.
    for (const Case& c : cases) {
        std::string old = File();
        c.change();
        // Checks both directions: a changed model must get a new name, and a damaged file must
        // not.
        EXPECT_EQ(File() != old, c.newKey) << c.name;
        platform::SpriteRef picture = Picture();
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_FALSE(IsSolidRed(picture)) << c.name;
        EXPECT_EQ(hollowmere::testing::PixelsOf(*picture->texture).width, kSize) << c.name;
        std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFile(File());
        ASSERT_TRUE(bytes) << c.name;
        EXPECT_TRUE(platform::DecodePng(*bytes)) << c.name << ": the kept file is a picture again";
    }
}

TEST_F(ItemPictureCacheTest, ShippedPictureIsTakenAndNothingIsKept) {
    Ship(platform::EncodePng(Solid(250, 0, 0)));
    platform::SpriteRef picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(IsSolidRed(picture)) << "the build's picture, not a photo";
    EXPECT_TRUE(platform::ListFiles("Item Pictures").empty()) << "nothing is written to the data directory";
    // File() still names the place where a photo would have gone, so its absence shows that none
    // was kept.
    EXPECT_FALSE(platform::FileExists(File()));
}

TEST_F(ItemPictureCacheTest, MissingOrBrokenShippedPictureFallsBackToAPhoto) {
    struct Case {
        const char* name;
        std::function<void()> ship;
    };
    const std::vector<Case> cases = {
        {"none shipped", [] {}},
        {"damaged file", [&] { Ship({0x89, 'P', 'N', 'G', 1, 2, 3}); }},
        {"picture of another size", [&] { Ship(platform::EncodePng(Image{8, 8, std::vector<std::uint8_t>(256, 255)})); }},
        {"shipped for another level", [&] { Ship(platform::EncodePng(Solid(250, 0, 0)), "Other Level"); }},
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        std::filesystem::remove_all(shippedRoot + "/Item Pictures", ignored);
        // Without this, the photo kept by the previous case would be taken, and the last check
        // would pass on that old file.
        platform::DeleteFile(File());
        c.ship();
        platform::SpriteRef picture = Picture();
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_FALSE(IsSolidRed(picture)) << c.name;
        EXPECT_EQ(hollowmere::testing::PixelsOf(*picture->texture).width, kSize) << c.name;
        // The 8 by 8 picture is opaque white, which the red check would not notice; the clear
        // corner rules it out.
        EXPECT_EQ(hollowmere::testing::PixelsOf(*picture->texture).rgba[3], 0) << c.name << ": a photo has a clear corner";
        EXPECT_TRUE(platform::FileExists(File())) << c.name << ": the photo is kept for the next start";
    }
}
