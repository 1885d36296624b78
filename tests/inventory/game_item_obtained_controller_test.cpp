// The item pop-up frame by frame: pictures in batch order, each faded in and out with "On",
// the hero paused while it shows, the back key swallowed, replacing and empty batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "inventory/inventory_scene.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_fade_group.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

using Strings = std::vector<std::string>;

// What the pop-up showed until it went away: one entry per fade-in from nothing.
struct Showing {
    Strings pictures;          // the picture of each fade-in
    std::vector<float> peaks;  // the highest alpha each reached
    bool heroAlwaysPaused = true;
};

class ItemObtainedTest : public InventorySceneTest {
protected:
    std::string ShownPicture() const {
        const platform::SpriteRef& s = popup->obtainedImage->sprite;
        return s ? s->resourcePath : "";
    }
    float Alpha() const { return popup->obtainedSlotFadeGroup->alpha; }

    // Follows the pop-up until it hides; `everyFrame` runs before each frame.
    Showing Watch(const std::function<void(int)>& everyFrame = nullptr) {
        Showing seen;
        float last = 0;
        for (int frame = 0; popup->panel->activeSelf() && frame < 600; ++frame) {
            const float alpha = Alpha();
            if (alpha > 0 && last <= 0) {
                seen.pictures.push_back(ShownPicture());
                seen.peaks.push_back(alpha);
            } else if (!seen.peaks.empty()) {
                seen.peaks.back() = std::max(seen.peaks.back(), alpha);
            }
            seen.heroAlwaysPaused = seen.heroAlwaysPaused && hero->isPaused;
            last = alpha;
            if (everyFrame) everyFrame(frame);
            rt.Frame();
        }
        return seen;
    }

    platform::Vec2 ChestOnScreen() const {
        platform::Vec3 p = hero->camera->WorldToScreenPoint(game->roomController->object().Find("Chest")->transform.position());
        return {p.x, p.y};
    }
};

}  // namespace

// Tapping the chest gives tin, stick, tin: three pictures in that order, three "On"s, the
// hero paused from the first to the last, and a back key in the middle does nothing.
TEST_F(ItemObtainedTest, ABatchOfThreeShowsEachPictureInTurnWithTheHeroPaused) {
    Tap(ChestOnScreen());
    ASSERT_EQ(inventory->itemsObtained, (std::vector<int>{kTin, kStick, kTin}));
    Showing seen = Watch([this](int frame) {
        if (frame == 20) input.PressKey(platform::Key::Back);
    });
    EXPECT_EQ(seen.pictures, Strings({Picture(kTin), Picture(kStick), Picture(kTin)}));
    EXPECT_EQ(seen.peaks, std::vector<float>({1, 1, 1}));
    EXPECT_EQ(sounds, Strings({"On", "On", "On"}));
    EXPECT_TRUE(seen.heroAlwaysPaused);
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(hero->isPaused);
}

// Inside the open inventory the pop-up leaves the hero paused, and the back key neither
// closes the inventory nor reaches anything else until the pop-up is gone.
TEST_F(ItemObtainedTest, InsideTheInventoryThePopupSwallowsTheBackKeyAndKeepsTheHeroPaused) {
    Hold({kTin});
    OpenInventory();
    TapSlot(0);
    TapDismantle();  // key and gear
    Showing seen = Watch([this](int frame) {
        if (frame == 10 || frame == 70) input.PressKey(platform::Key::Back);
    });
    EXPECT_EQ(seen.pictures, Strings({Picture(kKey), Picture(kGear)}));
    EXPECT_TRUE(inventory->panel->activeInHierarchy());
    EXPECT_TRUE(hero->isPaused);

    input.PressKey(platform::Key::Back);
    Frames(3);
    EXPECT_FALSE(inventory->panel->activeInHierarchy());
    EXPECT_FALSE(hero->isPaused);
}

// A second batch while the first is on show starts over with its own items; the first
// batch's fade never comes back to end the second early or show its rest.
TEST_F(ItemObtainedTest, ASecondBatchReplacesTheFirst) {
    popup->SetItemsObtained({kStick, kHook});
    Frames(10);
    popup->SetItemsObtained({kGear, kKey});
    Showing seen = Watch();
    EXPECT_EQ(seen.pictures, Strings({Picture(kGear), Picture(kKey)}));
    EXPECT_EQ(seen.peaks, std::vector<float>({1, 1}));
    EXPECT_EQ(sounds, Strings({"On", "On", "On"}));
    EXPECT_FALSE(hero->isPaused);
}

TEST_F(ItemObtainedTest, TheSameIdTwiceIsShownTwice) {
    popup->SetItemsObtained({kKey, kKey});
    Showing seen = Watch();
    EXPECT_EQ(sounds, Strings({"On", "On"}));
    EXPECT_EQ(seen.pictures, Strings({Picture(kKey), Picture(kKey)}));
}

TEST_F(ItemObtainedTest, AnEmptyBatchIsIgnored) {
    popup->SetItemsObtained({});
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_FALSE(hero->isPaused);
    EXPECT_TRUE(sounds.empty());
}
