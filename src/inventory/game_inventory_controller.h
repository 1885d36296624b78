// The inventory panel: the items picked up in this room (`itemsObtained`, in order of
// arrival, duplicates allowed), the item in hand (`usedItem`), and up to two selected
// slots that decide which of use, combine and dismantle may be pressed. Item ids index
// the room's pictures and models; -1 is "no item" throughout.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SceneObject;
class UiButton;
class UiText;
}  // namespace platform

namespace hollowmere {

class GameManager;
class Hero;

class GameInventoryController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* panelCamera = nullptr;  // draws the item models over the panel
    platform::UiText* itemName = nullptr;
    std::vector<platform::SceneObject*> slots;  // each carries an ItemSlot; index = slot id
    platform::UiButton* useButton = nullptr;
    platform::UiButton* combineButton = nullptr;
    platform::UiButton* dismantleButton = nullptr;

    std::vector<int> itemsObtained;
    int usedItem = -1;

    void Prepare();
    void ShowPanel();
    void HidePanel();
    void SetContent();
    bool isOpen() const;

    void ItemSlotClicked(int slotId);
    void UseButtonClicked();
    void CombineButtonClicked();
    void DismantleButtonClicked();
    void CloseButtonClicked();

    // Appends in order, duplicates and all. Does not save.
    void AddItems(const std::vector<int>& items);
    // Takes out the first occurrence of the id; drops it from the hand first. Does not save.
    void RemoveItem(int itemId);

    // The room's picture of an item, or none for an id the room does not have.
    platform::SpriteRef ItemSprite(int itemId) const;

private:
    int Count() const { return static_cast<int>(itemsObtained.size()); }
    Hero& hero() const;
    void SelectSlot(int slotId);
    void ClearSelection();
    void SetButtons(bool use, bool combine, bool dismantle);
    void ShowName();
    void RedrawIfOpen();
    void EmptyHandIfHeld(int itemA, int itemB);
    void ShowObtained(std::vector<int> items);
    void SaveLevel();

    int selectedSlot1_ = -1;
    int selectedSlot2_ = -1;
};

// Removes the first element equal to the id; false when there is none.
bool RemoveFirst(std::vector<int>& items, int itemId);

}  // namespace hollowmere
