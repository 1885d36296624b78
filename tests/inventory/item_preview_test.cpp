// The 3D item views: two ready copies per item, the grow and slide animations started by slot
// taps, and the drag turn, which depends on the drag's share of the screen height only.
#include <gtest/gtest.h>

#include <cmath>

#include "inventory/inventory_scene.h"

using namespace hollowmere;
using namespace hollowmere::testing;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// The angle of the turn from one rotation to another, in degrees.
float TurnBetween(platform::Quat a, platform::Quat b) {
    float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return 2.0f * std::acos(d) * 180.0f / 3.14159265f;
}

class ItemPreviewTest : public InventorySceneTest {
protected:
    Vec3 Scale(platform::SceneObject& o) const { return o.transform.localScale; }
    Vec3 Position(platform::SceneObject& o) const { return o.transform.localPosition; }
    Vec3 DefaultScale(int item) const { return previews->FirstCopy(item)->defaultScale; }
};

}  // namespace

TEST_F(ItemPreviewTest, EveryItemHasTwoHiddenCopiesUnderThePreviewRoot) {
    const size_t items = game->roomController->itemModels.size();
    ASSERT_EQ(previews->itemObjects1.size(), items);
    ASSERT_EQ(previews->itemObjects2.size(), items);
    for (size_t i = 0; i < items; ++i) {
        for (platform::SceneObject* copy : {previews->itemObjects1[i], previews->itemObjects2[i]}) {
            EXPECT_FALSE(copy->activeSelf()) << i;
            EXPECT_EQ(copy->transform.parent(), &previews->transform()) << i;
            EXPECT_EQ(copy->layer, previews->object().layer) << i;
        }
        EXPECT_NE(previews->itemObjects1[i], previews->itemObjects2[i]);
        EXPECT_EQ(previews->FirstCopy(static_cast<int>(i))->itemName,
                  game->roomController->itemModels[i]->GetComponent<ItemPreview>()->itemName);
    }
}

TEST_F(ItemPreviewTest, OneItemGrowsFromNothingToItsSizeAtTheCentre) {
    Hold({kTin});
    OpenInventory();
    TapSlot(0);
    platform::SceneObject& tin = First(kTin);
    EXPECT_TRUE(tin.activeSelf());
    ExpectNear(Position(tin), Vec3(0), "position");
    EXPECT_LT(Scale(tin).x, DefaultScale(kTin).x);
    float last = Scale(tin).x;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_GE(Scale(tin).x, last);
        last = Scale(tin).x;
    }
    ExpectNear(Scale(tin), DefaultScale(kTin), "scale");
}

TEST_F(ItemPreviewTest, TwoItemsStandLeftAndRightAtHalfSize) {
    Hold({kStick, kHook});
    OpenInventory();
    TapSlot(0);
    Frames(30);
    TapSlot(1);
    platform::SceneObject& stick = First(kStick);
    platform::SceneObject& hook = Second(kHook);
    EXPECT_TRUE(hook.activeSelf());
    ExpectNear(Position(hook), Vec3(0.2f, 0, 0), "right position while growing");
    EXPECT_LT(Scale(hook).x, DefaultScale(kHook).x * 0.5f);
    Frames(30);
    ExpectNear(Position(stick), Vec3(-0.2f, 0, 0), "left position");
    ExpectNear(Scale(stick), DefaultScale(kStick) * 0.5f, "left scale");
    ExpectNear(Position(hook), Vec3(0.2f, 0, 0), "right position");
    ExpectNear(Scale(hook), DefaultScale(kHook) * 0.5f, "right scale");
    EXPECT_FALSE(First(kHook).activeSelf());
}

// Tapped in quick succession, the slide to the left is not undone by the grow it cut short.
TEST_F(ItemPreviewTest, ASecondItemTappedDuringTheGrowStillEndsSideBySide) {
    Hold({kStick, kHook});
    OpenInventory();
    TapSlot(0);
    TapSlot(1);
    Frames(40);
    ExpectNear(Scale(First(kStick)), DefaultScale(kStick) * 0.5f, "left scale");
    ExpectNear(Position(First(kStick)), Vec3(-0.2f, 0, 0), "left position");
}

TEST_F(ItemPreviewTest, TheSameItemTwiceShowsBothItsCopies) {
    Hold({kKey, kKey});
    OpenInventory();
    TapSlot(0);
    TapSlot(1);
    Frames(30);
    EXPECT_EQ(ShownCopies(), (std::vector<std::string>{"1:4", "2:4"}));
    ExpectNear(Position(First(kKey)), Vec3(-0.2f, 0, 0), "first copy");
    ExpectNear(Position(Second(kKey)), Vec3(0.2f, 0, 0), "second copy");
}

// A drag of a tenth of the screen height to the right, in five steps: 100 thousandths of the
// height at 15 degrees per thousandth and nominal frame, about the world's vertical axis.
class ItemDragTest : public ItemPreviewTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }
};

TEST_P(ItemDragTest, TheSameShareOfTheScreenHeightTurnsTheSameAngle) {
    Hold({kGear});
    OpenInventory();
    TapSlot(0);
    Frames(30);
    platform::Transform& gear = First(kGear).transform;
    const platform::Quat before = gear.rotation();

    const float height = static_cast<float>(platform::Screen::height());
    const Vec2 start(platform::Screen::width() * 0.5f, height * 0.55f);
    input.Press(start);
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
        input.Move(start + Vec2(height * 0.02f * step, 0));
        Frames(1);
    }
    input.Release();
    Frames(2);

    const float expected = 100.0f * 15.0f / 60.0f;
    EXPECT_NEAR(TurnBetween(before, gear.rotation()), expected, 0.05f);
    // Only the vertical axis turned: the model's up stays up.
    ExpectNear(gear.rotation() * glm::inverse(before) * platform::kUp, platform::kUp, "up");
}

INSTANTIATE_TEST_SUITE_P(Screens, ItemDragTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080),
                                           std::make_pair(720, 1280)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
