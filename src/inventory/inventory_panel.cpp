// The inventory's panel, its selection states and its three actions. Only combine and
// dismantle write the level save themselves; every other change waits for the next save.
#include "inventory/inventory_panel.h"

#include <algorithm>

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "inventory/item_obtained_panel.h"
#include "inventory/item_preview_set.h"
#include "inventory/item_preview.h"
#include "inventory/item_slot.h"
#include "inventory/recipes.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

namespace {
// Drives the panel as a small state machine over two slot indexes. A tap on a slot changes the
// selection, then SetContent redraws the slots, the buttons and the name from it. The selection
// holds positions in itemsObtained, not item ids, so a change to the list has to clear it before
// the next redraw. The click handlers add the sound and hand over to separate action methods; use,
// combine and dismantle check the selected indexes there themselves instead of relying on the
// state of the buttons.
constexpr float kShowTime = 0.25f;
}

// Later items move down one place, so an index taken before the call may afterwards name another
// item or lie past the end.
bool RemoveFirst(std::vector<int>& items, int itemId) {
    auto it = std::find(items.begin(), items.end(), itemId);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

void InventoryPanel::Prepare() {
    panel->SetActive(false);
    panelCamera->SetActive(false);
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->GetComponent<ItemSlot>()->Prepare(static_cast<int>(i), this);
    // Items have to be added after Prepare, since anything already in the list is dropped here.
    itemsObtained.clear();
    usedItem = -1;
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
}

void InventoryPanel::ShowPanel() {
    SetButtons(false, false, false);
    panel->SetActive(true);
    panelCamera->SetActive(true);
    ShowHud(false);
    hero().isPaused = true;
    // HidePanel leaves the old indexes standing. They must be reset before SetContent, because
    // ShowName would otherwise look up an item at a position the list may no longer have.
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
    SetContent();
}

void InventoryPanel::HidePanel() {
    panel->SetActive(false);
    panelCamera->SetActive(false);
    ShowHud(true);
    hero().isPaused = false;
}

bool InventoryPanel::isOpen() const { return panel && panel->activeInHierarchy(); }

// --- drawing ---

void InventoryPanel::SetContent() {
    for (size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        // Slots past the end of the list are drawn empty: with two items, slots 0 and 1 get their
        // ids and slot 2 gets -1.
        const int item = slot < Count() ? itemsObtained[i] : -1;
        slots[i]->GetComponent<ItemSlot>()->SetContent(item, slot == selectedSlot1_ || slot == selectedSlot2_);
    }
    // All off first: ShowName switches on what the selection allows, and returns without touching
    // the buttons when nothing is selected.
    SetButtons(false, false, false);
    ShowName();
}

void InventoryPanel::SetButtons(bool use, bool combine, bool dismantle) {
    useButton->SetInteractable(use);
    combineButton->SetInteractable(combine);
    dismantleButton->SetInteractable(dismantle);
}

// One selected item may be used or taken apart; two may only be combined.
void InventoryPanel::ShowName() {
    if (selectedSlot1_ == -1) {
        itemName->SetText("");
        return;
    }
    const std::string first = previews().FirstCopy(itemsObtained[selectedSlot1_])->itemName;
    if (selectedSlot2_ == -1) {
        SetButtons(true, false, true);
        itemName->SetText(first);
        return;
    }
    SetButtons(false, true, false);
    itemName->SetText(first + " + " + previews().SecondCopy(itemsObtained[selectedSlot2_])->itemName);
}

// --- selection ---

void InventoryPanel::ItemSlotClicked(int slotId) { ItemSlotClickedAction(slotId); }

void InventoryPanel::ItemSlotClickedAction(int slotId) {
    SelectSlot(slotId);
    SetContent();
}

// none -> one -> two; the same slot again, an empty slot or any tap on two goes back to none.
void InventoryPanel::SelectSlot(int slotId) {
    const bool holdsItem = slotId >= 0 && slotId < Count();
    if (selectedSlot1_ == -1) {
        if (!holdsItem) return;
        selectedSlot1_ = slotId;
        previews().FirstCopy(itemsObtained[slotId])->ShowItem(kShowTime);
        return;
    }
    // With one slot selected, a tap on an empty slot fails this test and falls through to the full
    // clear at the end.
    if (selectedSlot2_ == -1 && holdsItem) {
        if (slotId == selectedSlot1_) {
            selectedSlot1_ = -1;
            previews().HideAllItemPreviews();
            return;
        }
        selectedSlot2_ = slotId;
        // The left model is a first copy and the right one a second copy, so two slots with the
        // same id still show two separate models.
        previews().FirstCopy(itemsObtained[selectedSlot1_])->ShowItemLeft(kShowTime);
        previews().SecondCopy(itemsObtained[selectedSlot2_])->ShowItemRight(kShowTime);
        return;
    }
    ClearSelection();
    previews().HideAllItemPreviews();
}

void InventoryPanel::ClearSelection() {
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
}

// --- the three actions and close ---

void InventoryPanel::UseButtonClicked() {
    PlaySoundEffect("Click");
    UseButtonClickedAction();
}

void InventoryPanel::CombineButtonClicked() {
    PlaySoundEffect("Click");
    CombineButtonClickedAction();
}

void InventoryPanel::DismantleButtonClicked() {
    PlaySoundEffect("Click");
    DismantleButtonClickedAction();
}

void InventoryPanel::CloseButtonClicked() {
    PlaySoundEffect("Click");
    CloseAction();
}

void InventoryPanel::UseButtonClickedAction() {
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count()) return;
    // The item is only marked as held. It stays in itemsObtained until RemoveItem, a combine or a
    // dismantle takes it out.
    usedItem = itemsObtained[selectedSlot1_];
    ShowHeldItem(usedItem);
    HidePanel();
    previews().HideAllItemPreviews();
}

void InventoryPanel::CombineButtonClickedAction() {
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count() || selectedSlot2_ < 0 || selectedSlot2_ >= Count()) return;
    // Both ids are read before the list changes, since each removal can shift the items under the
    // selected indexes.
    const int a = itemsObtained[selectedSlot1_];
    const int b = itemsObtained[selectedSlot2_];
    const CombineRecipe* recipe = FindCombineRecipe(room().combineRecipes, a, b);
    if (!recipe) return;
    // The consumed flags follow the recipe's own order, whichever slot each item sits in.
    const int x = a == recipe->item1 ? a : b;
    // With a = 7, b = 4 and a recipe of item1 4 and item2 7, x becomes 4 and y 7. If only item1 is
    // dismissed, the list {4, 7, 4} loses its first 4, and a result of 9 makes it {7, 4, 9}.
    const int y = a == recipe->item1 ? b : a;
    if (recipe->item1Dismissed) RemoveFirst(itemsObtained, x);
    if (recipe->item2Dismissed) RemoveFirst(itemsObtained, y);
    itemsObtained.push_back(recipe->result);
    // Both list edits come before the save, so it never runs with the ingredients gone and the
    // result still absent.
    SaveLevel();
    popUp().SetItemsObtained({recipe->result});
    EmptyHandIfHeld(a, b);
    ClearSelection();
    previews().FirstCopy(a)->object().SetActive(false);
    previews().SecondCopy(b)->object().SetActive(false);
    SetContent();
}

void InventoryPanel::DismantleButtonClickedAction() {
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count()) return;
    const int a = itemsObtained[selectedSlot1_];
    const DismantleRecipe* recipe = FindDismantleRecipe(room().dismantleRecipes, a);
    if (!recipe) return;
    // Removal goes by id, not by slot: in {3, 5, 3} with slot 2 selected, slot 0 is taken out and
    // {5, 3} remains, with the results added behind.
    RemoveFirst(itemsObtained, a);
    itemsObtained.insert(itemsObtained.end(), recipe->results.begin(), recipe->results.end());
    SaveLevel();
    popUp().SetItemsObtained(recipe->results);
    EmptyHandIfHeld(a, a);
    ClearSelection();
    // A single selection is shown with the first copy alone, so there is no second one to switch
    // off.
    previews().FirstCopy(a)->object().SetActive(false);
    SetContent();
}

void InventoryPanel::CloseAction() {
    HidePanel();
    previews().HideAllItemPreviews();
}

// --- the list, as room actions and devices change it ---

void InventoryPanel::AddItems(const std::vector<int>& items) {
    itemsObtained.insert(itemsObtained.end(), items.begin(), items.end());
    RedrawIfOpen();
}

void InventoryPanel::RemoveItem(int itemId) {
    if (itemId == usedItem) EmptyHandIfHeld(itemId, itemId);
    // An id that is not in the list leaves the selection of an open panel as it was.
    if (RemoveFirst(itemsObtained, itemId)) RedrawIfOpen();
}

// A chain that runs while the panel is open (a timed one) must not leave the selection
// pointing at slots whose items have moved.
void InventoryPanel::RedrawIfOpen() {
    // A closed panel needs no redraw, as ShowPanel resets the selection and draws the list on
    // opening.
    if (!isOpen()) return;
    ClearSelection();
    previews().HideAllItemPreviews();
    SetContent();
}

// Whether or not the held item was used up, it leaves the hand.
void InventoryPanel::EmptyHandIfHeld(int itemA, int itemB) {
    // The match is by id, so the hand empties even if another item with that id stays in the list.
    // Callers with a single item pass its id twice.
    if (usedItem == -1 || (usedItem != itemA && usedItem != itemB)) return;
    usedItem = -1;
    ShowHeldItem(-1);
}

platform::SpriteRef InventoryPanel::ItemSprite(int itemId) const {
    const std::vector<platform::SpriteRef>& sprites = room().itemSprites;
    // The range is checked on the signed id, because -1 cast to size_t would turn into a huge
    // index.
    if (itemId < 0 || itemId >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(itemId)];
}

Hero& InventoryPanel::hero() const { return *room().hero; }

REGISTER_COMPONENT(InventoryPanel, platform::Component, FIELD(panel).Required(), FIELD(panelCamera).Required(), FIELD(itemName).Required(),
                   FIELD(slots).Required(), FIELD(useButton).Required(), FIELD(combineButton).Required(), FIELD(dismantleButton).Required(),
                   OPERATION(UseButtonClicked), OPERATION(CombineButtonClicked), OPERATION(DismantleButtonClicked),
                   OPERATION(CloseButtonClicked));

}  // namespace hollowmere
