// The stage conditions and landings shared by the seven steps.
#include "tutorial/tutorial_step.h"

#include "core/hero.h"
#include "core/interactable.h"
#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere {

namespace {

// Supplies the tests and effects that the steps' stages are built from. The heading tests read the
// spot's point and not the hero, and leave the reading in curRotation; LockHeading writes the same
// angles to both. Begin and Finish switch the step's own object on and off, and Finish can pass
// control on through the tutorial controller's NextStep.
float ReadHeading(const StandSpot& spot) {
    float heading = spot.point->eulerAngles().y;
    // One turn is added or taken: -90 becomes 270 and 370 becomes 10. Exactly 360 stays 360.
    if (heading < 0) heading += 360;
    if (heading > 360) heading -= 360;
    return heading;
}

}  // namespace

bool TutorialStep::HeadingIn(const StandSpot& spot, float minHeading, float maxHeading) {
    curRotation = ReadHeading(spot);
    return curRotation >= minHeading && curRotation <= maxHeading;
}

bool TutorialStep::HeadingOutside(const StandSpot& spot, float to, float from) {
    curRotation = ReadHeading(spot);
    // The two sides are joined by "or" because the window crosses 0: with from 340 and to 20,
    // headings 350 and 10 pass and 180 fails.
    return curRotation >= from || curRotation <= to;
}

bool TutorialStep::AtSpot(const StandSpot* spot) const {
    const Hero* hero = tutorialManager->tutorialController->hero;
    // Without a hero the answer is false, even for a null spot.
    return hero && hero->curSpot == spot;
}

// A null object is neither taken nor placed, so a stage with an unset reference does not pass by
// accident.
bool TutorialStep::Taken(const platform::SceneObject* object) { return object && !object->activeInHierarchy(); }
bool TutorialStep::Placed(const platform::SceneObject* object) { return object && object->activeInHierarchy(); }

bool TutorialStep::Opened(const RoomObject* object) {
    if (!object) return false;
    // Looked up with find because the object is const; a missing "isOpened" entry counts as
    // closed.
    auto it = object->boolValues.find("isOpened");
    return it != object->boolValues.end() && it->second;
}

void TutorialStep::LockHeading(StandSpot& spot, float targetHeading, StandSpot* opened) {
    platform::Vec3 euler = spot.point->eulerAngles();
    // Only y is replaced, so the spot keeps its other two angles and the hero takes them over too.
    euler.y = targetHeading;
    spot.point->SetEulerAngles(euler);
    if (Hero* hero = tutorialManager->tutorialController->hero) hero->transform().SetEulerAngles(euler);
    spot.isRotatable = false;
    if (opened) opened->object().SetActive(true);
}

void TutorialStep::SetLimits(StandSpot& spot, float minYAngle, float maxYAngle) {
    spot.minYAngle = minYAngle;
    spot.maxYAngle = maxYAngle;
}

void TutorialStep::Show(platform::SceneObject* hint) {
    if (hint) hint->SetActive(true);
}

void TutorialStep::Hide(platform::SceneObject* hint) {
    if (hint) hint->SetActive(false);
}

void TutorialStep::Begin() { object().SetActive(true); }

void TutorialStep::Finish(bool handOver) {
    // The object goes off first, so this step is already switched off when NextStep runs.
    object().SetActive(false);
    if (handOver) tutorialManager->tutorialController->NextStep();
}

REGISTER_COMPONENT(TutorialStep, platform::Component, FIELD(tutorialManager).Required());

}  // namespace hollowmere
