// The steps that teach the inventory: looking at an item (3), combining and using (5), using
// an item on a device (6), taking an item apart and using a part (7). While a step's lesson
// runs, its later stages wait until every hook of the lesson has been called.
#include <algorithm>

#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/steps.h"

namespace hollowmere {

// --- Step 3: open the inventory, pick the book, turn it over, close; then the lock case ---

void Step3::Prepare() {
    Begin();
    // Off until the turn is done; Update then hands this spot to LockHeading.
    spotLockCase->object().SetActive(false);
    Show(step3UI);
    Show(step3aUI);
    for (platform::SceneObject* hint : {step3bUI, step3cUI, step3dUI, step3eUI, step3f, step3g}) Hide(hint);
    // Update finds its stage from these flags alone, so one left true from an earlier run would
    // skip its stage.
    isInventoryOpened = isBookSelected = isBookRotated = isInventoryClosed = false;
    isRotationReached = isLockCaseReached = false;
}

void Step3::Update() {
    // CloseInventory alone sets this flag, so it is the last hook that lets the later stages
    // start; the flags of the other three hooks are not tested here.
    if (!isInventoryClosed) return;  // the lesson runs
    if (!isRotationReached) {
        // Step 2 left the heading at 270 and the wanted window is at the other end of the limits:
        // 186 lies in it and is then locked at 185, while 230 keeps the stage waiting.
        if (!HeadingIn(*spotFront, 180, 190)) return;
        LockHeading(*spotFront, 185, spotLockCase);
        Swap(step3eUI, step3f);
        isRotationReached = true;
    } else if (!isLockCaseReached) {
        if (!AtSpot(spotLockCase)) return;
        Swap(step3f, step3g);
        isLockCaseReached = true;
    } else if (AtSpot(spotFront)) {
        // The walk back is the last stage. The step's frame, step3UI, has been up since Prepare
        // and goes together with the last hint before the step finishes.
        Hide(step3g);
        Hide(step3UI);
        Finish(true);
    }
}

// The hooks form a chain: each hides the hint the one before it showed, sets its flag and shows
// the next. None checks that the earlier ones ran, so the order rests on the callers.
void Step3::OpenInventory() {
    Hide(step3aUI);
    isInventoryOpened = true;
    Show(step3bUI);
}

void Step3::SelectBook() {
    Hide(step3bUI);
    isBookSelected = true;
    Show(step3cUI);
}

void Step3::RotateBook() {
    Hide(step3cUI);
    isBookRotated = true;
    Show(step3dUI);
}

// The front spot stays locked from step 2 until the lesson is over.
void Step3::CloseInventory() {
    Hide(step3dUI);
    isInventoryClosed = true;
    Show(step3eUI);
    // Turning is given back only here; while the lesson runs, Update returns before it looks at
    // any heading.
    spotFront->isRotatable = true;
    // The limits must take in both the 270 where step 2 locked this spot and the 180 to 190 that
    // Update waits for.
    SetLimits(*spotFront, 180, 270);
}

// --- Step 5: to the metal box; combine grip and head, use the screwdriver, open, take ---

void Step5::Prepare() {
    Begin();
    // Step 4 locked this spot at 90, so it has to be freed before the turn to 180 can be made.
    spotBack->isRotatable = true;
    SetLimits(*spotBack, 90, 190);
    spotMetalBox->object().SetActive(false);
    for (platform::SceneObject* hint : {step5b, step5cUI, step5dUI, step5eUI, step5fUI, step5gUI, step5hUI, step5i,
                                        step5j, step5k, step5lUI})
        Hide(hint);
    // Hides the whole list whatever its length, though Use shows no more than kScrews of it.
    for (platform::SceneObject* dash : circleDashes) Hide(dash);
    Show(step5UI);
    Show(step5aUI);
    isRotationReached = isBoxReached = isInventoryOpened = isGripSelected = isHeadSelected = false;
    isCombined = isScrewdriverSelected = isUsed = isScrewsRemoved = isLidOpened = isWheelTaken = false;
}

void Step5::Update() {
    if (!isRotationReached) {
        // With limits of 90 to 190 the window is the top end: 178 passes and is locked at 180,
        // which is where step 6 starts from.
        if (!HeadingIn(*spotBack, 175, 190)) return;
        LockHeading(*spotBack, 180, spotMetalBox);
        Swap(step5aUI, step5b);
        isRotationReached = true;
    } else if (!isBoxReached) {
        if (!AtSpot(spotMetalBox)) return;
        Swap(step5b, step5cUI);
        isBoxReached = true;
    } else if (!isUsed) {
        // Nothing is polled between reaching the box and Use; the six hooks below move the hints
        // on meanwhile.
        return;  // the lesson runs
    } else if (!isScrewsRemoved) {
        // The screws may come out in any order, since they are tested together and not one by one.
        if (!AllScrewsOut()) return;
        Swap(step5i, step5j);
        isScrewsRemoved = true;
    } else if (!isLidOpened) {
        if (!Opened(metalLid)) return;
        Swap(step5j, step5k);
        isLidOpened = true;
    } else if (!isWheelTaken) {
        // The lid and the wheel have a stage each, so the hint for taking the wheel appears only
        // after the lid has been found open.
        if (!Taken(wheel)) return;
        Swap(step5k, step5lUI);
        isWheelTaken = true;
    } else if (AtSpot(spotBack)) {
        Hide(step5lUI);
        Hide(step5UI);
        Finish(true);
    }
}

bool Step5::AllScrewsOut() const {
    // Keeps `begin() + kScrews` below within the list. A shorter list counts as not done, even if
    // all its screws are out.
    if (screws.size() < kScrews) return false;
    // Only the first kScrews entries count; any after them are ignored.
    return std::all_of(screws.begin(), screws.begin() + kScrews, [](const platform::SceneObject* s) { return Taken(s); });
}

void Step5::OpenInventory() {
    Hide(step5cUI);
    isInventoryOpened = true;
    Show(step5dUI);
}

void Step5::SelectGrip() {
    Hide(step5dUI);
    isGripSelected = true;
    Show(step5eUI);
}

void Step5::SelectHead() {
    Hide(step5eUI);
    isHeadSelected = true;
    Show(step5fUI);
}

void Step5::Combine() {
    Hide(step5fUI);
    isCombined = true;
    Show(step5gUI);
}

void Step5::SelectScrewdriver() {
    Hide(step5gUI);
    isScrewdriverSelected = true;
    Show(step5hUI);
}

void Step5::Use() {
    Hide(step5hUI);
    isUsed = true;
    // This hint stays until AllScrewsOut holds, when Update swaps it for the one about the lid.
    Show(step5i);
    // The smaller count keeps the index inside a short list and leaves dashes beyond kScrews
    // hidden. std::min deduces a single type, so kScrews must keep the type of size().
    for (size_t i = 0; i < std::min(circleDashes.size(), kScrews); ++i) Show(circleDashes[i]);
}

// --- Step 6: to the safe; use the wheel on it, open it, take the gift box ---

void Step6::Prepare() {
    Begin();
    spotBack->isRotatable = true;
    // Begins at the 180 where step 5 locked the spot and ends a little past the 270 wanted now,
    // leaving room to overshoot.
    SetLimits(*spotBack, 180, 280);
    spotSafeBox->object().SetActive(false);
    for (platform::SceneObject* hint : {step6b, step6cUI, step6dUI, step6eUI, step6f, step6g, step6h, step6iUI})
        Hide(hint);
    Show(step6UI);
    Show(step6aUI);
    isRotationReached = isSafeBoxReached = isInventoryOpened = isWheelSelected = false;
    isUsed = isWheelPlaced = isSafeBoxOpened = isGiftBoxTaken = false;
}

void Step6::Update() {
    if (!isRotationReached) {
        // A heading of 268 passes and is locked at 270; 200 keeps the stage waiting.
        if (!HeadingIn(*spotBack, 265, 280)) return;
        LockHeading(*spotBack, 270, spotSafeBox);
        Swap(step6aUI, step6b);
        isRotationReached = true;
    } else if (!isSafeBoxReached) {
        if (!AtSpot(spotSafeBox)) return;
        Swap(step6b, step6cUI);
        isSafeBoxReached = true;
    } else if (!isUsed) {
        return;  // the lesson runs
    } else if (!isWheelPlaced) {
        // Use only moves the hint on. Whether the wheel is in place is asked separately, so the
        // hint about opening the safe waits for the object itself.
        if (!Placed(placedWheel)) return;
        Swap(step6f, step6g);
        isWheelPlaced = true;
    } else if (!isSafeBoxOpened) {
        if (!Opened(safeHinge)) return;
        Swap(step6g, step6h);
        isSafeBoxOpened = true;
    } else if (!isGiftBoxTaken) {
        // The gift box must be in hand before the way back counts, because step 7 takes it apart.
        if (!Taken(giftBox)) return;
        Swap(step6h, step6iUI);
        isGiftBoxTaken = true;
    } else if (AtSpot(spotBack)) {
        Hide(step6iUI);
        Hide(step6UI);
        Finish(true);
    }
}

void Step6::OpenInventory() {
    Hide(step6cUI);
    isInventoryOpened = true;
    Show(step6dUI);
}

void Step6::SelectWheel() {
    Hide(step6dUI);
    isWheelSelected = true;
    Show(step6eUI);
}

void Step6::Use() {
    Hide(step6eUI);
    isUsed = true;
    Show(step6f);
}

// --- Step 7: back to the front; take the gift box apart, use the keycard, leave ---

void Step7::Prepare() {
    Begin();
    spotBack->isRotatable = true;
    // The first bound is the larger because the range passes through 0: from the 270 where step 6
    // locked the spot, up over 360, to 10.
    SetLimits(*spotBack, 270, 10);
    // Two spots are off here and come back at different times: the front one goes to LockHeading
    // after the turn, the keycard's place is switched on once the front is reached.
    spotKeycardPlace->object().SetActive(false);
    spotFront->object().SetActive(false);
    for (platform::SceneObject* hint :
         {step7b, step7c, step7dUI, step7eUI, step7fUI, step7gUI, step7hUI, step7i, step7j})
        Hide(hint);
    Show(step7UI);
    Show(step7aUI);
    isRotationReached = isRoomEntered = isKeycardReached = isInventoryOpened = false;
    isGiftBoxSelected = isDismantled = isKeycardSelected = isUsed = isKeycardPlaced = false;
}

void Step7::Update() {
    if (!isRotationReached) {
        // The wanted arc crosses 0, which a plain low-to-high window cannot express, so the test
        // is for lying outside 10 to 355: 358 and 3 pass, 300 does not.
        if (!HeadingOutside(*spotBack, 10, 355)) return;
        LockHeading(*spotBack, 0, spotFront);
        Swap(step7aUI, step7b);
        isRotationReached = true;
    } else if (!isRoomEntered) {
        if (!AtSpot(spotFront)) return;
        Swap(step7b, step7c);
        // This spot is never given to LockHeading, so it has to be switched on by hand; the next
        // stage waits for the hero to stand there.
        spotKeycardPlace->object().SetActive(true);
        isRoomEntered = true;
    } else if (!isKeycardReached) {
        if (!AtSpot(spotKeycardPlace)) return;
        Swap(step7c, step7dUI);
        isKeycardReached = true;
    } else if (!isUsed) {
        // Use, the last of the five hooks, ends this wait.
        return;  // the lesson runs
    } else if (!isKeycardPlaced) {
        // The same keycard object is watched until it is in place; only then does the hint point
        // to the exit.
        if (!Placed(keycard)) return;
        Swap(step7i, step7j);
        isKeycardPlaced = true;
    } else if (AtSpot(spotExit)) {
        Hide(step7j);
        Hide(step7UI);
        Finish(false);  // the room's exit chain ends the level
    }
}

void Step7::OpenInventory() {
    Hide(step7dUI);
    isInventoryOpened = true;
    Show(step7eUI);
}

void Step7::SelectGiftBox() {
    Hide(step7eUI);
    isGiftBoxSelected = true;
    Show(step7fUI);
}

// Sits between the two selections because the keycard hint makes sense only once the gift box has
// been taken apart.
void Step7::Dismantle() {
    Hide(step7fUI);
    isDismantled = true;
    Show(step7gUI);
}

void Step7::SelectKeycard() {
    Hide(step7gUI);
    isKeycardSelected = true;
    Show(step7hUI);
}

void Step7::Use() {
    Hide(step7hUI);
    isUsed = true;
    Show(step7i);
}

// Both spots are Required because they are dereferenced without a test; the hints are only passed
// on as pointers.
REGISTER_COMPONENT(Step3, TutorialStep, FIELD(spotFront).Required(), FIELD(spotLockCase).Required(), FIELD(step3UI),
                   FIELD(step3aUI), FIELD(step3bUI), FIELD(step3cUI), FIELD(step3dUI), FIELD(step3eUI), FIELD(step3f),
                   FIELD(step3g));
// circleDashes is Required while screws is not: AllScrewsOut copes with a list that is too short
// by never reporting it done.
REGISTER_COMPONENT(Step5, TutorialStep, FIELD(spotBack).Required(), FIELD(spotMetalBox).Required(), FIELD(step5UI),
                   FIELD(step5aUI), FIELD(step5b), FIELD(step5cUI), FIELD(step5dUI), FIELD(step5eUI), FIELD(step5fUI),
                   FIELD(step5gUI), FIELD(step5hUI), FIELD(step5i), FIELD(step5j), FIELD(step5k), FIELD(step5lUI),
                   FIELD(screws), FIELD(circleDashes).Required(), FIELD(metalLid), FIELD(wheel));
REGISTER_COMPONENT(Step6, TutorialStep, FIELD(spotBack).Required(), FIELD(spotSafeBox).Required(), FIELD(step6UI),
                   FIELD(step6aUI), FIELD(step6b), FIELD(step6cUI), FIELD(step6dUI), FIELD(step6eUI), FIELD(step6f),
                   FIELD(step6g), FIELD(step6h), FIELD(step6iUI), FIELD(placedWheel), FIELD(safeHinge),
                   FIELD(giftBox));
// spotExit is the one spot not marked Required; it is only passed to AtSpot and never dereferenced
// here.
REGISTER_COMPONENT(Step7, TutorialStep, FIELD(spotBack).Required(), FIELD(spotFront).Required(),
                   FIELD(spotKeycardPlace).Required(), FIELD(spotExit), FIELD(step7UI), FIELD(step7aUI),
                   FIELD(step7b), FIELD(step7c), FIELD(step7dUI), FIELD(step7eUI), FIELD(step7fUI), FIELD(step7gUI),
                   FIELD(step7hUI), FIELD(step7i), FIELD(step7j), FIELD(keycard));

}  // namespace hollowmere
