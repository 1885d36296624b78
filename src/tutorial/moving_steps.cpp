// The steps that teach turning, walking, picking up and opening: 1, 2 and 4.
#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/steps.h"

namespace hollowmere {

// --- Step 1: turn to the table, walk there, take the grip, come back ---

void Step1::Prepare() {
    Begin();
    // The range passes through 0, from 350 up over 360 to 100, which makes 110 degrees of turning.
    SetLimits(*spotFront, 350, 100);
    // The table is off until the turn is done, so the walk cannot be taught before the turning.
    spotTable->object().SetActive(false);
    Show(step1UI);
    Show(step1aUI);
    Hide(step1b);
    Hide(step1c);
    Hide(step1dUI);
    isRotationReached = isTableReached = isGripTaken = false;
}

// Each call tests a single stage: it returns while the condition fails, otherwise it swaps the
// hints and sets the flag. The next stage is first tested on the next call, so the stages cannot
// be passed out of order.
void Step1::Update() {
    if (!isRotationReached) {
        if (!HeadingIn(*spotFront, 85, 100)) return;
        // Any heading in the window ends at the same value: 87 becomes 90. Step 2 relies on this,
        // as its limits start at 90.
        LockHeading(*spotFront, 90, spotTable);
        Swap(step1aUI, step1b);
        isRotationReached = true;
    } else if (!isTableReached) {
        if (!AtSpot(spotTable)) return;
        Swap(step1b, step1c);
        isTableReached = true;
    } else if (!isGripTaken) {
        // Coming back counts only with the grip taken; a return to the front spot without it
        // leaves the hint as it is.
        if (!Taken(screwdriverGrip)) return;
        Swap(step1c, step1dUI);
        isGripTaken = true;
    } else if (AtSpot(spotFront)) {
        Hide(step1dUI);
        Hide(step1UI);
        Finish(true);
    }
}

// --- Step 2: turn to the bookshelf, walk there, take the book, come back ---

void Step2::Prepare() {
    Begin();
    // Step 1 ended with the spot locked, so without this the turn to the bookshelf could not be
    // made.
    spotFront->isRotatable = true;
    SetLimits(*spotFront, 90, 280);
    spotBookshelf->object().SetActive(false);
    Show(step2UI);
    Show(step2aUI);
    Hide(step2b);
    Hide(step2c);
    Hide(step2dUI);
    isRotationReached = isBookshelfReached = isBookTaken = false;
}

void Step2::Update() {
    if (!isRotationReached) {
        // The window is the top end of the 90 to 280 limits: 272 passes and is locked at 270, from
        // where step 3 turns back down.
        if (!HeadingIn(*spotFront, 265, 280)) return;
        LockHeading(*spotFront, 270, spotBookshelf);
        Swap(step2aUI, step2b);
        isRotationReached = true;
    } else if (!isBookshelfReached) {
        if (!AtSpot(spotBookshelf)) return;
        Swap(step2b, step2c);
        isBookshelfReached = true;
    } else if (!isBookTaken) {
        if (!Taken(book)) return;
        Swap(step2c, step2dUI);
        isBookTaken = true;
    } else if (AtSpot(spotFront)) {
        Hide(step2dUI);
        Hide(step2UI);
        Finish(true);
    }
}

// --- Step 4: enter the back room, turn to the desk, open its drawer, take the head ---

void Step4::Prepare() {
    Begin();
    // Only the desk's spot is prepared here; the back spot's limits wait until the hero has
    // entered the room.
    spotDrawerDesk->object().SetActive(false);
    Show(step4UI);
    Show(step4a);
    Hide(step4bUI);
    Hide(step4c);
    Hide(step4d);
    Hide(step4e);
    Hide(step4fUI);
    isRoomEntered = isRotationReached = isDrawerReached = isDrawerOpened = isHeadTaken = false;
}

void Step4::Update() {
    if (!isRoomEntered) {
        if (!AtSpot(spotBack)) return;
        Swap(step4a, step4bUI);
        // Set on arrival, since the stage before it is a walk and needs no turning.
        SetLimits(*spotBack, 80, 180);
        isRoomEntered = true;
    } else if (!isRotationReached) {
        // Here the window is the low end of the limits: 84 passes and is locked at 90, where step
        // 5 begins; 120 does not.
        if (!HeadingIn(*spotBack, 80, 95)) return;
        LockHeading(*spotBack, 90, spotDrawerDesk);
        Swap(step4bUI, step4c);
        isRotationReached = true;
    } else if (!isDrawerReached) {
        if (!AtSpot(spotDrawerDesk)) return;
        Swap(step4c, step4d);
        isDrawerReached = true;
    } else if (!isDrawerOpened) {
        // The drawer's opening is a stage of its own, so the hint for taking the head comes only
        // after it.
        if (!Opened(drawer)) return;
        Swap(step4d, step4e);
        isDrawerOpened = true;
    } else if (!isHeadTaken) {
        if (!Taken(screwdriverHead)) return;
        Swap(step4e, step4fUI);
        isHeadTaken = true;
    } else if (AtSpot(spotBack)) {
        // Back at the spot where the step began, the last hint and the frame go before Finish.
        Hide(step4fUI);
        Hide(step4UI);
        Finish(true);
    }
}

// Both spots are Required since Prepare dereferences them at once; the grip is only passed to
// Taken.
REGISTER_COMPONENT(Step1, TutorialStep, FIELD(spotFront).Required(), FIELD(spotTable).Required(), FIELD(step1UI),
                   FIELD(step1aUI), FIELD(step1b), FIELD(step1c), FIELD(step1dUI), FIELD(screwdriverGrip));
REGISTER_COMPONENT(Step2, TutorialStep, FIELD(spotFront).Required(), FIELD(spotBookshelf).Required(), FIELD(step2UI),
                   FIELD(step2aUI), FIELD(step2b), FIELD(step2c), FIELD(step2dUI), FIELD(book));
REGISTER_COMPONENT(Step4, TutorialStep, FIELD(spotBack), FIELD(spotDrawerDesk).Required(), FIELD(step4UI),
                   FIELD(step4a), FIELD(step4bUI), FIELD(step4c), FIELD(step4d), FIELD(step4e), FIELD(step4fUI),
                   FIELD(drawer), FIELD(screwdriverHead));

}  // namespace hollowmere
