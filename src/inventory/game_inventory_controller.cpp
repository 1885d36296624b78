// The inventory's panel, its selection states and its three actions. Only combine and
// dismantle write the level save themselves; every other change waits for the next save.
#include "inventory/game_inventory_controller.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "inventory/game_item_obtained_controller.h"
#include "inventory/game_item_preview_controller.h"
#include "inventory/item_preview.h"
#include "inventory/item_slot.h"
#include "inventory/recipes.h"
#include "panels/game_ui_controller.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

namespace {
constexpr float kShowTime = 0.25f;
}

bool RemoveFirst(std::vector<int>& items, int itemId) {
    auto it = std::find(items.begin(), items.end(), itemId);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

void GameInventoryController::Prepare() {
    panel->SetActive(false);
    panelCamera->SetActive(false);
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->GetComponent<ItemSlot>()->Prepare(static_cast<int>(i), this);
    itemsObtained.clear();
    usedItem = -1;
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
}

void GameInventoryController::ShowPanel() {
    SetButtons(false, false, false);
    panel->SetActive(true);
    panelCamera->SetActive(true);
    if (GameUIController* hud = gameManager->gameUIController) hud->object().SetActive(false);
    hero().isPaused = true;
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
    SetContent();
}

void GameInventoryController::HidePanel() {
    panel->SetActive(false);
    panelCamera->SetActive(false);
    if (GameUIController* hud = gameManager->gameUIController) hud->object().SetActive(true);
    hero().isPaused = false;
}

bool GameInventoryController::isOpen() const { return panel && panel->activeInHierarchy(); }

// --- drawing ---

void GameInventoryController::SetContent() {
    for (size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const int item = slot < Count() ? itemsObtained[i] : -1;
        slots[i]->GetComponent<ItemSlot>()->SetContent(item, slot == selectedSlot1_ || slot == selectedSlot2_);
    }
    SetButtons(false, false, false);
    ShowName();
}

void GameInventoryController::SetButtons(bool use, bool combine, bool dismantle) {
    useButton->SetInteractable(use);
    combineButton->SetInteractable(combine);
    dismantleButton->SetInteractable(dismantle);
}

// One selected item may be used or taken apart; two may only be combined.
void GameInventoryController::ShowName() {
    GameItemPreviewController& previews = *gameManager->gameItemPreviewController;
    if (selectedSlot1_ == -1) {
        itemName->SetText("");
        return;
    }
    const std::string first = previews.FirstCopy(itemsObtained[selectedSlot1_])->itemName;
    if (selectedSlot2_ == -1) {
        SetButtons(true, false, true);
        itemName->SetText(first);
        return;
    }
    SetButtons(false, true, false);
    itemName->SetText(first + " + " + previews.SecondCopy(itemsObtained[selectedSlot2_])->itemName);
}

// --- selection ---

void GameInventoryController::ItemSlotClicked(int slotId) {
    SelectSlot(slotId);
    SetContent();
}

// none -> one -> two; the same slot again, an empty slot or any tap on two goes back to none.
void GameInventoryController::SelectSlot(int slotId) {
    const bool holdsItem = slotId >= 0 && slotId < Count();
    GameItemPreviewController& previews = *gameManager->gameItemPreviewController;
    if (selectedSlot1_ == -1) {
        if (!holdsItem) return;
        selectedSlot1_ = slotId;
        previews.FirstCopy(itemsObtained[slotId])->ShowItem(kShowTime);
        return;
    }
    if (selectedSlot2_ == -1 && holdsItem) {
        if (slotId == selectedSlot1_) {
            selectedSlot1_ = -1;
            previews.HideAllItemPreviews();
            return;
        }
        selectedSlot2_ = slotId;
        previews.FirstCopy(itemsObtained[selectedSlot1_])->ShowItemLeft(kShowTime);
        previews.SecondCopy(itemsObtained[selectedSlot2_])->ShowItemRight(kShowTime);
        return;
    }
    ClearSelection();
    previews.HideAllItemPreviews();
}

void GameInventoryController::ClearSelection() {
    selectedSlot1_ = -1;
    selectedSlot2_ = -1;
}

// --- the three actions and close ---

void GameInventoryController::UseButtonClicked() {
    PlaySoundEffect("Click");
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count()) return;
    usedItem = itemsObtained[selectedSlot1_];
    if (GameUIController* hud = gameManager->gameUIController) hud->UpdateInventoryButton(usedItem);
    HidePanel();
    gameManager->gameItemPreviewController->HideAllItemPreviews();
}

void GameInventoryController::CombineButtonClicked() {
    PlaySoundEffect("Click");
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count() || selectedSlot2_ < 0 || selectedSlot2_ >= Count()) return;
    const int a = itemsObtained[selectedSlot1_];
    const int b = itemsObtained[selectedSlot2_];
    const CombineRecipe* recipe = FindCombineRecipe(gameManager->roomController->combineRecipes, a, b);
    if (!recipe) return;
    // The consumed flags follow the recipe's own order, whichever slot each item sits in.
    const int x = a == recipe->item1 ? a : b;
    const int y = a == recipe->item1 ? b : a;
    if (recipe->item1Dismissed) RemoveFirst(itemsObtained, x);
    if (recipe->item2Dismissed) RemoveFirst(itemsObtained, y);
    itemsObtained.push_back(recipe->result);
    SaveLevel();
    ShowObtained({recipe->result});
    EmptyHandIfHeld(a, b);
    ClearSelection();
    GameItemPreviewController& previews = *gameManager->gameItemPreviewController;
    previews.FirstCopy(a)->object().SetActive(false);
    previews.SecondCopy(b)->object().SetActive(false);
    SetContent();
}

void GameInventoryController::DismantleButtonClicked() {
    PlaySoundEffect("Click");
    if (selectedSlot1_ < 0 || selectedSlot1_ >= Count()) return;
    const int a = itemsObtained[selectedSlot1_];
    const DismantleRecipe* recipe = FindDismantleRecipe(gameManager->roomController->dismantleRecipes, a);
    if (!recipe) return;
    RemoveFirst(itemsObtained, a);
    itemsObtained.insert(itemsObtained.end(), recipe->results.begin(), recipe->results.end());
    SaveLevel();
    ShowObtained(recipe->results);
    EmptyHandIfHeld(a, a);
    ClearSelection();
    gameManager->gameItemPreviewController->FirstCopy(a)->object().SetActive(false);
    SetContent();
}

void GameInventoryController::CloseButtonClicked() {
    PlaySoundEffect("Click");
    HidePanel();
    gameManager->gameItemPreviewController->HideAllItemPreviews();
}

// --- the list, as room actions and devices change it ---

void GameInventoryController::AddItems(const std::vector<int>& items) {
    itemsObtained.insert(itemsObtained.end(), items.begin(), items.end());
    RedrawIfOpen();
}

void GameInventoryController::RemoveItem(int itemId) {
    if (itemId == usedItem) EmptyHandIfHeld(itemId, itemId);
    if (RemoveFirst(itemsObtained, itemId)) RedrawIfOpen();
}

// A chain that runs while the panel is open (a timed one) must not leave the selection
// pointing at slots whose items have moved.
void GameInventoryController::RedrawIfOpen() {
    if (!isOpen()) return;
    ClearSelection();
    gameManager->gameItemPreviewController->HideAllItemPreviews();
    SetContent();
}

// Whether or not the held item was used up, it leaves the hand.
void GameInventoryController::EmptyHandIfHeld(int itemA, int itemB) {
    if (usedItem == -1 || (usedItem != itemA && usedItem != itemB)) return;
    usedItem = -1;
    if (GameUIController* hud = gameManager->gameUIController) hud->UpdateInventoryButton(-1);
}

void GameInventoryController::ShowObtained(std::vector<int> items) {
    gameManager->gameItemObtainedController->SetItemsObtained(std::move(items));
}

// The level save is not in the game yet; combine and dismantle will write the room here.
void GameInventoryController::SaveLevel() {}

platform::SpriteRef GameInventoryController::ItemSprite(int itemId) const {
    const std::vector<platform::SpriteRef>& sprites = gameManager->roomController->itemSprites;
    if (itemId < 0 || itemId >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(itemId)];
}

Hero& GameInventoryController::hero() const { return *gameManager->roomController->hero; }

REGISTER_COMPONENT(GameInventoryController, platform::Component, FIELD(gameManager), FIELD(panel),
                   FIELD(panelCamera), FIELD(itemName), FIELD(slots), FIELD(useButton), FIELD(combineButton),
                   FIELD(dismantleButton), OPERATION(UseButtonClicked), OPERATION(CombineButtonClicked),
                   OPERATION(DismantleButtonClicked), OPERATION(CloseButtonClicked));

}  // namespace hollowmere
