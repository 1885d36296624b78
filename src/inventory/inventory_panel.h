// The inventory panel's behaviour, shared by the game's inventory and the tutorial's: the
// items picked up in this room (`itemsObtained`, in order of arrival, duplicates allowed),
// the item in hand (`usedItem`), and up to two selected slots that decide which of use,
// combine and dismantle may be pressed. Item ids index the room's pictures and models; -1 is
// "no item" throughout. What lies around the panel (the room, the heads-up buttons, the
// previews, the pop-up, the level save) each scene supplies through the hooks below.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiButton;
class UiText;
}  // namespace platform

namespace hollowmere {

class Hero;
class ItemObtainedPanel;
class ItemPreviewSet;
class RoomController;

class InventoryPanel : public platform::Component {
public:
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
    virtual void ShowPanel();
    void HidePanel();
    void SetContent();
    bool isOpen() const;

    // What the slots and buttons call.
    virtual void ItemSlotClicked(int slotId);
    virtual void UseButtonClicked();
    virtual void CombineButtonClicked();
    virtual void DismantleButtonClicked();
    virtual void CloseButtonClicked();

    // Appends in order, duplicates and all. Does not save.
    void AddItems(const std::vector<int>& items);
    // Takes out the first occurrence of the id; drops it from the hand first. Does not save.
    void RemoveItem(int itemId);

    // The room's picture of an item, or none for an id the room does not have.
    platform::SpriteRef ItemSprite(int itemId) const;

    int selectedSlot1() const { return selectedSlot1_; }
    int selectedSlot2() const { return selectedSlot2_; }

protected:
    // The scene around the panel.
    virtual RoomController& room() const = 0;
    virtual ItemPreviewSet& previews() const = 0;
    virtual ItemObtainedPanel& popUp() const = 0;
    virtual void ShowHud(bool shown) = 0;
    virtual void ShowHeldItem(int itemId) = 0;  // the heads-up inventory button's picture
    virtual void SaveLevel() {}

    // The panel's actions without their click, for handlers that gate them.
    void ItemSlotClickedAction(int slotId);
    void UseButtonClickedAction();
    void CombineButtonClickedAction();
    void DismantleButtonClickedAction();
    void CloseAction();

    Hero& hero() const;

private:
    int Count() const { return static_cast<int>(itemsObtained.size()); }
    void SelectSlot(int slotId);
    void ClearSelection();
    void SetButtons(bool use, bool combine, bool dismantle);
    void ShowName();
    void RedrawIfOpen();
    void EmptyHandIfHeld(int itemA, int itemB);

    int selectedSlot1_ = -1;
    int selectedSlot2_ = -1;
};

// Removes the first element equal to the id; false when there is none.
bool RemoveFirst(std::vector<int>& items, int itemId);

}  // namespace hollowmere
