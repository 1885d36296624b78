// The tutorial's seven steps, in the order they teach: turning and walking (1, 2), looking at
// an item in the inventory (3), opening a drawer (4), combining two items and using the result
// (5), using an item on a device (6), taking an item apart and using one of its parts (7).
// Hints are named after the step and a letter in the order they appear; names ending in "UI"
// are instructions on the screen, the others markers in the room; the hint without a letter
// stays up for the whole step. The inventory lessons advance through the hooks, which the
// tutorial's inventory and heads-up buttons call once each, in order.
#pragma once

#include <vector>

#include "tutorial/tutorial_step.h"

namespace hollowmere {

// Seven lesson scripts, run one at a time by TutorialController, which readies the first itself
// and the later ones through NextStep. Each script holds pointers to objects of the room and flags
// that all start false. The flags of steps 3, 5, 6 and 7 are shared state:
// TutorialInventoryController reads them together with the running index to decide whether a press
// counts, then performs the panel's action and calls the matching hook. The index starts at zero,
// so Step1 runs at progress 0 and Step7 at progress 6.
class Step1 : public TutorialStep {
public:
    StandSpot* spotFront = nullptr;
    StandSpot* spotTable = nullptr;
    platform::SceneObject* step1UI = nullptr;
    platform::SceneObject* step1aUI = nullptr;
    platform::SceneObject* step1b = nullptr;
    platform::SceneObject* step1c = nullptr;
    platform::SceneObject* step1dUI = nullptr;
    platform::SceneObject* screwdriverGrip = nullptr;
    bool isRotationReached = false;
    bool isTableReached = false;
    bool isGripTaken = false;

    void Prepare() override;
    void Update() override;
};

class Step2 : public TutorialStep {
public:
    StandSpot* spotFront = nullptr;
    StandSpot* spotBookshelf = nullptr;
    platform::SceneObject* step2UI = nullptr;
    platform::SceneObject* step2aUI = nullptr;
    platform::SceneObject* step2b = nullptr;
    platform::SceneObject* step2c = nullptr;
    platform::SceneObject* step2dUI = nullptr;
    platform::SceneObject* book = nullptr;
    bool isRotationReached = false;
    bool isBookshelfReached = false;
    bool isBookTaken = false;

    void Prepare() override;
    void Update() override;
};

// Runs at progress 2. Its inventory part goes through slot 1, the drag that turns the book, and
// the close button, in that order, because each gate tests the flag of the stage before it.
class Step3 : public TutorialStep {
public:
    StandSpot* spotFront = nullptr;
    StandSpot* spotLockCase = nullptr;
    platform::SceneObject* step3UI = nullptr;
    platform::SceneObject* step3aUI = nullptr;
    platform::SceneObject* step3bUI = nullptr;
    platform::SceneObject* step3cUI = nullptr;
    platform::SceneObject* step3dUI = nullptr;
    platform::SceneObject* step3eUI = nullptr;
    platform::SceneObject* step3f = nullptr;
    platform::SceneObject* step3g = nullptr;
    // Slot 1, the book's drag and the close button all test this flag, so none of them acts while
    // it is false.
    bool isInventoryOpened = false;
    // Swaps one gate for the next: slot 1 answers only while this is false, and
    // TutorialItemPreview turns the book only while it is true.
    bool isBookSelected = false;
    // Stops the drag and unlocks the close button. TutorialItemPreview calls RotateBook on every
    // held frame past 150 degrees until this is true, so the hook has to leave it set.
    bool isBookRotated = false;
    // Keeps the close gate from passing a second time.
    bool isInventoryClosed = false;
    bool isRotationReached = false;
    bool isLockCaseReached = false;

    void Prepare() override;
    void Update() override;

    void OpenInventory();
    void SelectBook();
    // Called by the book's model rather than by a button, just after its yaw has been set to 180.
    void RotateBook();
    void CloseInventory();
};

// Runs at progress 3, an index no gate in TutorialInventoryController names, so during this step a
// slot tap does nothing and the panel's buttons only click.
class Step4 : public TutorialStep {
public:
    StandSpot* spotBack = nullptr;
    StandSpot* spotDrawerDesk = nullptr;
    platform::SceneObject* step4UI = nullptr;
    platform::SceneObject* step4a = nullptr;
    platform::SceneObject* step4bUI = nullptr;
    platform::SceneObject* step4c = nullptr;
    platform::SceneObject* step4d = nullptr;
    platform::SceneObject* step4e = nullptr;
    platform::SceneObject* step4fUI = nullptr;
    RoomObject* drawer = nullptr;
    platform::SceneObject* screwdriverHead = nullptr;
    bool isRoomEntered = false;
    bool isRotationReached = false;
    bool isDrawerReached = false;
    bool isDrawerOpened = false;
    bool isHeadTaken = false;

    void Prepare() override;
    void Update() override;
};

// Runs at progress 4 and has the longest chain of gates: slot 0, slot 2, combine, slot 1, use. A
// press out of turn, such as slot 2 before slot 0, matches no gate and changes nothing.
class Step5 : public TutorialStep {
public:
    StandSpot* spotBack = nullptr;
    StandSpot* spotMetalBox = nullptr;
    platform::SceneObject* step5UI = nullptr;
    platform::SceneObject* step5aUI = nullptr;
    platform::SceneObject* step5b = nullptr;
    platform::SceneObject* step5cUI = nullptr;
    platform::SceneObject* step5dUI = nullptr;
    platform::SceneObject* step5eUI = nullptr;
    platform::SceneObject* step5fUI = nullptr;
    platform::SceneObject* step5gUI = nullptr;
    platform::SceneObject* step5hUI = nullptr;
    platform::SceneObject* step5i = nullptr;
    platform::SceneObject* step5j = nullptr;
    platform::SceneObject* step5k = nullptr;
    platform::SceneObject* step5lUI = nullptr;
    std::vector<platform::SceneObject*> screws;        // the four screws of the lid
    std::vector<platform::SceneObject*> circleDashes;  // a ring round each screw
    RoomObject* metalLid = nullptr;
    platform::SceneObject* wheel = nullptr;
    bool isRotationReached = false;
    bool isBoxReached = false;
    bool isInventoryOpened = false;
    // Slot 0 needs this false and slot 2 needs it true, which fixes the order in which the two
    // parts are picked.
    bool isGripSelected = false;
    bool isHeadSelected = false;
    // Divides the lesson in two: while false the combine button can pass, and once true only slot
    // 1 and then use remain.
    bool isCombined = false;
    bool isScrewdriverSelected = false;
    // Closes the use gate, so the screwdriver cannot be used from the panel twice.
    bool isUsed = false;
    bool isScrewsRemoved = false;
    bool isLidOpened = false;
    bool isWheelTaken = false;

    static constexpr size_t kScrews = 4;

    void Prepare() override;
    void Update() override;

    void OpenInventory();
    void SelectGrip();
    void SelectHead();
    // Called after the panel has carried out its own combine action, and only with both parts
    // selected.
    void Combine();
    void SelectScrewdriver();
    void Use();

private:
    bool AllScrewsOut() const;
};

// Runs at progress 5. Two gates lead through the inventory: slot 2 with the panel open, then use
// with the wheel selected.
class Step6 : public TutorialStep {
public:
    StandSpot* spotBack = nullptr;
    StandSpot* spotSafeBox = nullptr;
    platform::SceneObject* step6UI = nullptr;
    platform::SceneObject* step6aUI = nullptr;
    platform::SceneObject* step6b = nullptr;
    platform::SceneObject* step6cUI = nullptr;
    platform::SceneObject* step6dUI = nullptr;
    platform::SceneObject* step6eUI = nullptr;
    platform::SceneObject* step6f = nullptr;
    platform::SceneObject* step6g = nullptr;
    platform::SceneObject* step6h = nullptr;
    platform::SceneObject* step6iUI = nullptr;
    platform::SceneObject* placedWheel = nullptr;
    RoomObject* safeHinge = nullptr;
    platform::SceneObject* giftBox = nullptr;
    bool isRotationReached = false;
    bool isSafeBoxReached = false;
    bool isInventoryOpened = false;
    // Closes the slot gate and opens the use gate, so a second tap on slot 2 is ignored.
    bool isWheelSelected = false;
    bool isUsed = false;
    bool isWheelPlaced = false;
    bool isSafeBoxOpened = false;
    bool isGiftBoxTaken = false;

    void Prepare() override;
    void Update() override;

    void OpenInventory();
    void SelectWheel();
    void Use();
};

// Runs at progress 6, the last index, where NextStep returns without doing anything. Its gates run
// slot 2, dismantle, slot 2 again, use.
class Step7 : public TutorialStep {
public:
    StandSpot* spotBack = nullptr;
    StandSpot* spotFront = nullptr;
    StandSpot* spotKeycardPlace = nullptr;
    StandSpot* spotExit = nullptr;
    platform::SceneObject* step7UI = nullptr;
    platform::SceneObject* step7aUI = nullptr;
    platform::SceneObject* step7b = nullptr;
    platform::SceneObject* step7c = nullptr;
    platform::SceneObject* step7dUI = nullptr;
    platform::SceneObject* step7eUI = nullptr;
    platform::SceneObject* step7fUI = nullptr;
    platform::SceneObject* step7gUI = nullptr;
    platform::SceneObject* step7hUI = nullptr;
    platform::SceneObject* step7i = nullptr;
    platform::SceneObject* step7j = nullptr;
    platform::SceneObject* keycard = nullptr;
    bool isRotationReached = false;
    bool isRoomEntered = false;
    bool isKeycardReached = false;
    bool isInventoryOpened = false;
    bool isGiftBoxSelected = false;
    // Tells the two taps on slot 2 apart: while false the slot stands for the gift box, and once
    // true it stands for the keycard.
    bool isDismantled = false;
    bool isKeycardSelected = false;
    bool isUsed = false;
    bool isKeycardPlaced = false;

    void Prepare() override;
    void Update() override;

    void OpenInventory();
    void SelectGiftBox();
    // Called after the panel's own dismantle action. The keycard's gate tests isDismantled, so
    // slot 2 stays dead for the second tap until that flag is set.
    void Dismantle();
    void SelectKeycard();
    void Use();
};

}  // namespace hollowmere
