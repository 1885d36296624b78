// The scale's trays and beam. The beam blends toward its target by the frame time each frame,
// so it settles over about a second.
#include "devices/weighing_scale.h"

#include "core/easing.h"
#include "core/room_controller.h"
#include "devices/item_handover.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

namespace {

// Keeps the trays' item ids, the visible models and the beam's direction in step. An action on a
// tray places or takes an item, which changes the tray's value first; the scale then works out the
// heavier side from both values and runs its chain. The frame update only follows that result, so
// whoever writes a tray value must call UpdateHeavierSide afterwards or the beam keeps its old
// target.
constexpr const char* kValue = "value";

int TrayValue(const RoomObject& tray) {
    // The lookup adds no entry, so a tray that has no value yet reads as empty.
    auto it = tray.intValues.find(kValue);
    return it == tray.intValues.end() ? -1 : it->second;
}

// An item the list does not name weighs as the lightest.
int WeightOf(const std::vector<ItemObjectStruct>& entries, int item) {
    int index = EntryIndex(entries, item);
    return index < 0 ? 0 : index;
}

}  // namespace

// The quaternions are derived from the Euler angles here, before the first side is chosen, and
// replace whatever leftRot and rightRot held.
void WeighingScale::OnFirstFrame() {
    leftRot = platform::EulerToQuat(leftEulerAngles);
    rightRot = platform::EulerToQuat(rightEulerAngles);
    UpdateHeavierSide();
}

void WeighingScale::Update() {
    transform().localRotation =
        BlendRotationClamped(transform().localRotation, TargetRotation(), platform::Time::deltaTime());
}

platform::Quat WeighingScale::TargetRotation() const {
    if (isBalance) return platform::Quat(1, 0, 0, 0);
    return isLeftHeavier ? leftRot : rightRot;
}

void WeighingScale::UpdateHeavierSide() {
    const int left = TrayValue(*leftTray);
    const int right = TrayValue(*rightTray);
    if (left < 0 && right < 0) {
        isBalance = true;
    } else if (left < 0) {
        isBalance = false;
        isLeftHeavier = false;
    } else if (right < 0) {
        isBalance = false;
        isLeftHeavier = true;
    } else {
        isBalance = false;
        // List positions are compared, not ids: position 2 on the left against 0 on the right
        // sends the left down. The comparison is strict, so equal weights, such as two unlisted
        // items at 0, send the right down.
        isLeftHeavier = WeightOf(itemObjectsStruct, left) > WeightOf(itemObjectsStruct, right);
    }
    for (ItemObjectStruct& entry : itemObjectsStruct)
        if (entry.itemObject) entry.itemObject->transform.localRotation = platform::Quat(1, 0, 0, 0);
}

// False means nothing was changed: the id is negative or no model could be had for it.
bool WeighingScale::PutOnTray(int item, RoomObject& tray) {
    ItemObjectStruct* model = item >= 0 ? ModelToPlace(itemObjectsStruct, item) : nullptr;
    if (!model) return false;
    model->itemObject->SetActive(true);
    model->itemObject->transform.SetParent(&tray.transform(), false);
    tray.intValues[kValue] = item;
    model->itemObject->transform.localPosition = platform::Vec3(0);
    model->itemObject->transform.localRotation = platform::Quat(1, 0, 0, 0);
    return true;
}

// The item leaves the hand only once it stands on the tray. The chain runs even when nothing was
// placed.
void WeighingScale::PlaceObject(int equippedItem, bool isLeft) {
    if (PutOnTray(equippedItem, Tray(isLeft)))
        TakeItem(*roomController, equippedItem);
    UpdateHeavierSide();
    NextAction();
}

void WeighingScale::ShowTrayItems() {
    for (RoomObject* tray : {leftTray, rightTray}) {
        int item = TrayValue(*tray);
        // Going through PutOnTray rather than PlaceObject leaves the hand alone and runs no chain.
        if (item >= 0 && !ModelUnder(itemObjectsStruct, item, tray->transform())) PutOnTray(item, *tray);
    }
}

void WeighingScale::TakeObject(int obtainedItem, bool isLeft) {
    RoomObject& tray = Tray(isLeft);
    ItemObjectStruct* model = ModelUnder(itemObjectsStruct, obtainedItem, tray.transform());
    // With no model under this tray, the list entry for the id still lets the item be returned. An
    // unlisted id gives nothing back and the tray keeps its value.
    if (!model) {
        int index = EntryIndex(itemObjectsStruct, obtainedItem);
        if (index >= 0) model = &itemObjectsStruct[static_cast<size_t>(index)];
    }
    if (model) {
        if (model->itemObject) model->itemObject->SetActive(false);
        GiveItemBack(*roomController, obtainedItem);
        tray.intValues[kValue] = -1;
    }
    UpdateHeavierSide();
    NextAction();
}

// The value is read from roomObject but the change goes to the tray isLeft picks, so both must
// mean the same tray. A missing value, or one below -1, does nothing.
void WeighingScaleAction::DoAction() {
    auto it = roomObject->intValues.find(kValue);
    if (it == roomObject->intValues.end()) return;
    if (it->second == -1)
        weighingScale->PlaceObject(ItemInHand(*roomController), isLeft);
    else if (it->second >= 0)
        weighingScale->TakeObject(it->second, isLeft);
}

void UpdateWeighingScale::DoAction() {
    weighingScale->ShowTrayItems();
    weighingScale->UpdateHeavierSide();
    // This is the action's own chain; the scale's chain does not run here.
    NextAction();
}

REGISTER_COMPONENT(WeighingScale, RoomObject, FIELD(roomController).Required(), FIELD(itemObjectsStruct),
                   FIELD(leftTray).Required(), FIELD(rightTray).Required(),
                   FIELD(leftEulerAngles), FIELD(rightEulerAngles), FIELD(leftRot), FIELD(rightRot), FIELD(isBalance),
                   FIELD(isLeftHeavier));
REGISTER_COMPONENT(WeighingScaleAction, ObjectAction, FIELD(roomController).Required(), FIELD(roomObject).Required(),
                   FIELD(weighingScale).Required(), FIELD(isLeft));
REGISTER_COMPONENT(UpdateWeighingScale, ObjectAction, FIELD(weighingScale).Required());

}  // namespace hollowmere
