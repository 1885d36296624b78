// The inventory panel through taps on its real slots and buttons: the selection states,
// use, combine and dismantle with the test room's recipes, and what the hand and the HUD show.
#include <gtest/gtest.h>

#include "inventory/inventory_scene.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

using Strings = std::vector<std::string>;
using Flags = std::vector<bool>;
// The order is use, combine, dismantle, the same as Buttons() reports. One selected item allows
// use and dismantle, two allow only combine.
const Flags kNone{false, false, false};
const Flags kUseOrDismantle{true, false, true};
const Flags kCombineOnly{false, true, false};

// Adds nothing to the shared scene fixture; it gives these tests their own suite name.
class InventoryTest : public InventorySceneTest {};

}  // namespace

TEST_F(InventoryTest, OpeningShowsTheItemsPausesTheHeroAndHidesTheHud) {
    Hold({kStick, kHook, kTin});
    OpenInventory();
    EXPECT_TRUE(inventory->panel->activeInHierarchy());
    EXPECT_TRUE(inventory->panelCamera->activeInHierarchy());
    EXPECT_FALSE(hud->object().activeSelf());
    EXPECT_TRUE(hero->isPaused);
    EXPECT_EQ(SlotPicture(0), Picture(kStick));
    EXPECT_EQ(SlotPicture(1), Picture(kHook));
    EXPECT_EQ(SlotPicture(2), Picture(kTin));
    // A slot past the last held item has no picture, which reads as an empty string.
    EXPECT_EQ(SlotPicture(3), "");
    EXPECT_EQ(Buttons(), kNone);
    EXPECT_EQ(Name(), "");

    TapClose();
    EXPECT_FALSE(inventory->panel->activeInHierarchy());
    EXPECT_FALSE(inventory->panelCamera->activeInHierarchy());
    EXPECT_TRUE(hud->object().activeSelf());
    EXPECT_FALSE(hero->isPaused);
    EXPECT_EQ(sounds, Strings({"Click", "Click"}));  // the HUD's button, then close
}

// none -> one -> none (same slot) -> one -> two -> none (third slot) -> one -> none (empty
// slot); an empty slot with nothing selected selects nothing. Slot taps make no sound.
TEST_F(InventoryTest, SelectionFollowsTheTapsThroughItsStates) {
    Hold({kStick, kHook, kTin});
    OpenInventory();
    // Opening the panel already clicked, so the record is emptied to show that the slot taps add
    // nothing.
    sounds.clear();
    struct Step {
        int slot;
        Flags buttons;
        std::string name;
        // Each entry is the display place, then the item's number, not its slot: the tin reads
        // "2:3" from slot 2 here and also from slot 1 in CombineWithoutARecipeOnlyClicks.
        Strings shown;
        // A selected slot has its background off, so false marks the selection.
        Flags backgrounds;  // of slots 0, 1, 2
    };
    // The steps share one open panel and each starts from the selection the last one left, so they
    // cannot be reordered alone. A third slot tapped while two are selected only clears them; it
    // takes another tap to select it, as the two steps on slot 1 show.
    const std::vector<Step> steps{
        {0, kUseOrDismantle, "Wooden Stick", {"1:0"}, {false, true, true}},
        {0, kNone, "", {}, {true, true, true}},
        {0, kUseOrDismantle, "Wooden Stick", {"1:0"}, {false, true, true}},
        {2, kCombineOnly, "Wooden Stick + Sealed Tin", {"1:0", "2:3"}, {false, true, false}},
        {1, kNone, "", {}, {true, true, true}},
        {1, kUseOrDismantle, "Iron Hook", {"1:1"}, {true, false, true}},
        {5, kNone, "", {}, {true, true, true}},
        {6, kNone, "", {}, {true, true, true}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        TapSlot(step.slot);
        SCOPED_TRACE("step " + std::to_string(i) + ", slot " + std::to_string(step.slot));
        EXPECT_EQ(Buttons(), step.buttons);
        EXPECT_EQ(Name(), step.name);
        EXPECT_EQ(ShownCopies(), step.shown);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((Flags{SlotBackground(0), SlotBackground(1), SlotBackground(2)}), step.backgrounds);
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(InventoryTest, ReopeningClearsTheSelection) {
    Hold({kStick, kHook});
    OpenInventory();
    TapSlot(0);
    TapSlot(1);
    // Closed with two items still selected, the state that would show most clearly if it were
    // carried over to the next opening.
    TapClose();
    OpenInventory();
    EXPECT_EQ(Buttons(), kNone);
    EXPECT_EQ(Name(), "");
    EXPECT_TRUE(SlotBackground(0));
    EXPECT_TRUE(ShownCopies().empty());
}

TEST_F(InventoryTest, UseTakesTheItemInHandAndClosesThePanel) {
    Hold({kStick, kHook});
    OpenInventory();
    TapSlot(1);
    sounds.clear();
    TapUse();
    EXPECT_EQ(inventory->usedItem, kHook);
    EXPECT_EQ(HandPicture(), Picture(kHook));
    // Taking an item in hand does not remove it from the list; usedItem only names it.
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kStick, kHook}));
    EXPECT_FALSE(inventory->panel->activeInHierarchy());
    EXPECT_FALSE(hero->isPaused);
    EXPECT_TRUE(ShownCopies().empty());
    EXPECT_EQ(sounds, Strings{"Click"});
}

// The hook-and-key recipe lists the hook first and uses it up; the key stays. Whichever slot
// holds which, the hook goes.
TEST_F(InventoryTest, CombineWorksInEitherOrderAndConsumesByTheRecipesOrder) {
    // The same two items in swapped slots, tapped in the same order, so the selection order
    // differs from the recipe's order in one of the runs.
    const std::vector<std::vector<int>> starts{{kHook, kKey, kStick}, {kKey, kHook, kStick}};
    for (const std::vector<int>& start : starts) {
        SCOPED_TRACE("slot 0 holds item " + std::to_string(start[0]));
        Hold(start);
        OpenInventory();
        TapSlot(0);
        TapSlot(1);
        sounds.clear();
        TapCombine();
        // The hook is taken out, the others close up, and the new gear goes to the end. Both
        // starts therefore give key, stick, gear, and the gear shows in slot 2.
        EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kKey, kStick, kGear}));
        EXPECT_EQ(Buttons(), kNone);
        EXPECT_EQ(Name(), "");
        EXPECT_TRUE(ShownCopies().empty());
        EXPECT_EQ(SlotPicture(2), Picture(kGear));
        EXPECT_TRUE(popup->panel->activeSelf());
        EXPECT_EQ(popup->obtainedImage->sprite->resourcePath, Picture(kGear));
        // "On" comes with the popup for the new item; a combination that fails gives the click
        // alone.
        EXPECT_EQ(sounds, Strings({"Click", "On"}));
        // Waits the popup out, because its end must not lift the pause that the open inventory
        // still needs.
        ASSERT_GT(FramesUntilPopupGone(), 0);
        EXPECT_TRUE(hero->isPaused);  // the inventory is still open
        // Closes the panel so that the second start begins from a closed inventory and a free
        // hero.
        TapClose();
        EXPECT_FALSE(hero->isPaused);
    }
}

TEST_F(InventoryTest, CombiningTheItemInHandEmptiesTheHandEvenWhenItIsKept) {
    Hold({kKey, kGear});
    OpenInventory();
    TapSlot(0);
    TapUse();
    // Checked before going on, since an empty hand at the end proves nothing unless the key was in
    // it.
    ASSERT_EQ(HandPicture(), Picture(kKey));

    OpenInventory();
    TapSlot(1);
    TapSlot(0);
    TapCombine();  // key and gear make the tin and are both kept
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kKey, kGear, kTin}));
    // -1 stands for an empty hand. The key is still in the list, so the hand is emptied because
    // its item took part in the recipe, not because it was used up.
    EXPECT_EQ(inventory->usedItem, -1);
    EXPECT_EQ(HandPicture(), "Pictures/EmptyHand");
}

TEST_F(InventoryTest, CombineWithoutARecipeOnlyClicks) {
    Hold({kStick, kTin});
    OpenInventory();
    TapSlot(0);
    TapSlot(1);
    sounds.clear();
    TapCombine();
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kStick, kTin}));
    // The selection survives a failed try, while a successful one clears it.
    EXPECT_EQ(Name(), "Wooden Stick + Sealed Tin");
    EXPECT_EQ(ShownCopies(), Strings({"1:0", "2:3"}));
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_EQ(sounds, Strings{"Click"});
}

TEST_F(InventoryTest, DismantleReplacesTheItemByItsPartsInOrder) {
    Hold({kTin, kStick});
    OpenInventory();
    TapSlot(0);
    // The tin is put in hand first so that dismantling also has a hand to empty. Use closes the
    // panel, hence the second opening.
    TapUse();
    OpenInventory();
    TapSlot(0);
    sounds.clear();
    TapDismantle();
    // The tin leaves the front, the stick moves up, and the parts follow in recipe order: key,
    // then gear.
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kStick, kKey, kGear}));
    EXPECT_EQ(inventory->usedItem, -1);
    EXPECT_EQ(HandPicture(), "Pictures/EmptyHand");
    EXPECT_TRUE(ShownCopies().empty());
    EXPECT_EQ(Buttons(), kNone);
    // Two parts are gained, and the popup shows the first of them.
    EXPECT_EQ(popup->obtainedImage->sprite->resourcePath, Picture(kKey));
    EXPECT_EQ(sounds, Strings({"Click", "On"}));
}

TEST_F(InventoryTest, DismantleWithoutARecipeOnlyClicks) {
    Hold({kKey});
    OpenInventory();
    TapSlot(0);
    sounds.clear();
    TapDismantle();
    EXPECT_EQ(inventory->itemsObtained, std::vector<int>{kKey});
    // The name still shows, so the item stays selected as well as held.
    EXPECT_EQ(Name(), "Brass Key");
    EXPECT_EQ(sounds, Strings{"Click"});
}

// Called from code with nothing selected, the buttons have nothing to act on.
TEST_F(InventoryTest, ActionsWithoutASelectionDoNothing) {
    Hold({kStick, kHook});
    OpenInventory();
    inventory->UseButtonClicked();
    inventory->CombineButtonClicked();
    inventory->DismantleButtonClicked();
    EXPECT_EQ(inventory->itemsObtained, (std::vector<int>{kStick, kHook}));
    EXPECT_EQ(inventory->usedItem, -1);
    // Use closes the panel when it has an item, so a panel that is still open shows that the call
    // stopped before doing anything.
    EXPECT_TRUE(inventory->panel->activeInHierarchy());
}
