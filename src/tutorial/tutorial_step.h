// One step of the tutorial's script. A step runs while its own scene object is active: its
// per-frame check looks only at its first unfinished stage and, when that stage's condition
// holds, swaps the hints, sets the stage's flag and waits for the next frame. The helpers
// below are the stage conditions and the things a stage does when it is met.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class RoomObject;
class StandSpot;
class TutorialManager;

class TutorialStep : public platform::Component {
public:
    TutorialManager* tutorialManager = nullptr;

    virtual void Prepare() {}

protected:
    // --- conditions ---
    // The spot's heading, brought into 0..360, lies in [min, max].
    bool HeadingIn(const StandSpot& spot, float minHeading, float maxHeading);
    // Step 7's window through 0: at least `from` or at most `to`.
    bool HeadingOutside(const StandSpot& spot, float to, float from);
    bool AtSpot(const StandSpot* spot) const;
    static bool Taken(const platform::SceneObject* object);
    static bool Placed(const platform::SceneObject* object);
    static bool Opened(const RoomObject* object);

    // --- what stages do ---
    // The turn stage's landing: snaps the heading to the target, turns the hero with it, locks
    // turning at the spot, and shows the spot that the step walks to next.
    void LockHeading(StandSpot& spot, float targetHeading, StandSpot* opened);
    static void SetLimits(StandSpot& spot, float minYAngle, float maxYAngle);
    static void Show(platform::SceneObject* hint);
    static void Hide(platform::SceneObject* hint);
    static void Swap(platform::SceneObject* hidden, platform::SceneObject* shown) {
        Hide(hidden);
        Show(shown);
    }
    // Starts the step: its object on, so that its check runs.
    void Begin();
    // Its object off; steps 1 to 6 hand over to the next.
    void Finish(bool handOver);

    float curRotation = 0;  // the heading last read
};

}  // namespace hollowmere
