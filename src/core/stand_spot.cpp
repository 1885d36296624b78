// Tapping a spot and going back from it.
#include "core/stand_spot.h"

#include "core/hero.h"
#include "core/object_action.h"
#include "core/room_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

void StandSpot::OnClicked() {
    for (size_t i = 0; i < objectActions.size(); ++i) objectActions[i]->Execute();
}

void StandSpot::MoveBackward() {
    if (prevSpot) roomController->hero->Move(prevSpot);
}

void CustomBackSpot::MoveBackward() {
    for (size_t i = 0; i < backActions.size(); ++i) backActions[i]->Execute();
}

void ExtraBackSpot::MoveBackward() {
    if (prevSpot) roomController->hero->Move(prevSpot, extraPoints);
}

REGISTER_COMPONENT(StandSpot, Interactable, FIELD(prevSpot), FIELD(point), FIELD(isRotatable), FIELD(minYAngle),
                   FIELD(maxYAngle), FIELD(cameraDistance), FIELD(objectActions));
REGISTER_COMPONENT(CustomBackSpot, StandSpot, FIELD(backActions));
REGISTER_COMPONENT(ExtraBackSpot, StandSpot, FIELD(extraPoints));

}  // namespace hollowmere
