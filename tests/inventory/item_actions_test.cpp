// ObtainItem and RemoveItem as the test room's chains run them, and what the slots, the hand
// and the inventory checker make of the list afterwards.
#include <gtest/gtest.h>

#include "core/inventory_checkers.h"
#include "inventory/inventory_scene.h"
#include "inventory/item_actions.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

class ItemActionsTest : public InventorySceneTest {
protected:
    ObjectAction& Action(const std::string& name) const {
        return *game->roomController->object().Find("Actions/" + name)->GetComponent<ObjectAction>();
    }
};

}  // namespace

TEST_F(ItemActionsTest, ObtainItemAppendsInOrderDuplicatesIncluded) {
    Hold({kKey});
    Action("Obtain Three").Execute();
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kKey, kTin, kStick, kTin}));
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"On"});
}

// An empty batch adds nothing and shows nothing, and the chain still goes on to its next step.
TEST_F(ItemActionsTest, ObtainingNothingShowsNoPopupAndCarriesOn) {
    Hold({kKey, kTin, kPole});
    Action("Obtain Nothing").Execute();
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_FALSE(hero->isPaused);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(inventory->itemsObtained, std::vector<int>{kTin});  // its next step removed the key and the pole
}

// Two keys around a tin: the first key goes, the rest shift left in the slots.
TEST_F(ItemActionsTest, RemoveItemTakesTheFirstOfTwoEqualIds) {
    Hold({kKey, kTin, kKey, kPole});
    Action("Remove Two").Execute();  // the key, then the pole
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kTin, kKey}));
    OpenInventory();
    EXPECT_EQ(SlotPicture(0), Picture(kTin));
    EXPECT_EQ(SlotPicture(1), Picture(kKey));
    EXPECT_EQ(SlotPicture(2), "");
}

TEST_F(ItemActionsTest, RemovingAnItemNotHeldChangesNothing) {
    Hold({kStick, kTin});
    Action("Remove Two").Execute();
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kStick, kTin}));
}

TEST_F(ItemActionsTest, RemovingTheItemInHandBringsBackTheEmptyHand) {
    Hold({kTin, kKey});
    OpenInventory();
    TapSlot(1);
    TapUse();
    ASSERT_EQ(HandPicture(), Picture(kKey));
    Action("Remove Two").Execute();
    EXPECT_EQ(inventory->usedItem, -1);
    EXPECT_EQ(HandPicture(), "Pictures/EmptyHand");
    EXPECT_EQ(inventory->itemsObtained, std::vector<int>{kTin});
}

// Eight slots, nine items: the ninth is not drawn but is still held, found and removable.
TEST_F(ItemActionsTest, ItemsBeyondTheSlotsStayHeldAndAreFound) {
    ASSERT_EQ(inventory->slots.size(), 8u);
    Hold({kStick, kStick, kHook, kHook, kTin, kTin, kGear, kGear, kKey});
    auto& holdsKey = *game->roomController->object().Find("Checkers")->GetComponent<InventoryChecker>();
    EXPECT_TRUE(holdsKey.Check());
    OpenInventory();
    for (int slot = 0; slot < 8; ++slot) EXPECT_NE(SlotPicture(slot), Picture(kKey)) << "slot " << slot;
    TapClose();

    Action("Remove Two").Execute();
    EXPECT_FALSE(holdsKey.Check());
    EXPECT_EQ(inventory->itemsObtained.size(), 8u);
}
