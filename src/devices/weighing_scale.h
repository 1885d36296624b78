// A balance with two trays that take items from the player's hand. The list of items is the
// weight order, lightest first; the beam eases toward the heavier side, or level when both
// trays are empty. Each tray's int "value" is the id of the item on it, -1 when empty.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "devices/item_object_struct.h"
#include "platform/math/math.h"

namespace hollowmere {

class RoomController;

class WeighingScale : public RoomObject {
public:
    std::vector<ItemObjectStruct> itemObjectsStruct;  // lightest first
    RoomObject* leftTray = nullptr;
    RoomObject* rightTray = nullptr;
    platform::Vec3 leftEulerAngles{0};   // the beam's local rotation, left side down
    platform::Vec3 rightEulerAngles{0};  // right side down

    platform::Quat leftRot{1, 0, 0, 0};   // runtime
    platform::Quat rightRot{1, 0, 0, 0};  // runtime
    bool isBalance = true;                // runtime: both trays empty
    bool isLeftHeavier = false;           // runtime

    void PlaceObject(int equippedItem, bool isLeft);
    void TakeObject(int obtainedItem, bool isLeft);
    // Reads the trays' values: which side goes down, and every item stands level on its tray.
    void UpdateHeavierSide();
    // Shows on each tray the model of the item its value names, where none stands there yet:
    // a restored tray gets its item back in view.
    void ShowTrayItems();
    // Where the beam is heading now.
    platform::Quat TargetRotation() const;

    void OnClicked() override {}
    void OnFirstFrame() override;
    void Update() override;

private:
    RoomObject& Tray(bool isLeft) const { return isLeft ? *leftTray : *rightTray; }
    bool PutOnTray(int item, RoomObject& tray);
};

// Works one tray: puts the item in hand on an empty tray, or takes back what lies on it.
// The scale's chain runs instead of this action's own.
class WeighingScaleAction : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    RoomObject* roomObject = nullptr;  // the tray
    WeighingScale* weighingScale = nullptr;
    bool isLeft = false;

protected:
    void DoAction() override;
};

// Re-reads the trays, for a restore that has written their values: items in view, beam aimed.
class UpdateWeighingScale : public ObjectAction {
public:
    WeighingScale* weighingScale = nullptr;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
