// Tapping a spot and going back from it.
#include "core/stand_spot.h"

#include "core/hero.h"
#include "core/object_action.h"
#include "core/room_controller.h"
#include "platform/scene/registry.h"

namespace hollowmere {

// A tap runs the spot's actions in list order, while going back either asks the room's hero to
// walk to prevSpot or runs a separate action list.
void StandSpot::OnClicked() {
    for (size_t i = 0; i < objectActions.size(); ++i) objectActions[i]->Execute();
}

void StandSpot::MoveBackward() {
    // Without a prevSpot this does nothing; with one, the hero must already exist, which
    // RoomController::Prepare sees to.
    if (prevSpot) roomController->hero->Move(prevSpot);
}

void CustomBackSpot::MoveBackward() {
    // prevSpot is not consulted here, so these actions run even when it is null.
    for (size_t i = 0; i < backActions.size(); ++i) backActions[i]->Execute();
}

void ExtraBackSpot::MoveBackward() {
    if (prevSpot) roomController->hero->Move(prevSpot, extraPoints);
}

REGISTER_COMPONENT(StandSpot, Interactable, FIELD(roomController).Required(), FIELD(prevSpot), FIELD(point).Required(), FIELD(isRotatable), FIELD(minYAngle),
                   FIELD(maxYAngle), FIELD(cameraDistance), FIELD(objectActions).Required());
REGISTER_COMPONENT(CustomBackSpot, StandSpot, FIELD(backActions).Required());
REGISTER_COMPONENT(ExtraBackSpot, StandSpot, FIELD(extraPoints).Required());

}  // namespace hollowmere
