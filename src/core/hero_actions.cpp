// The view actions hand their work to the room's hero; the eased ones pass themselves as the
// follow-up, so their chains continue on arrival (and never, if another walk or look cuts in).
#include "core/hero_actions.h"

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

void LookHero::DoAction() { roomController->hero->Look(targetPos, platform::EulerToQuat(targetRot), this); }

void LookHeroTime::DoAction() {
    roomController->hero->Look(targetPos, platform::EulerToQuat(targetRot), this, time);
}

void LookOnlyHero::DoAction() {
    roomController->hero->LookOnly(targetPos, platform::EulerToQuat(targetRot));
    NextAction();
}

void LookBackHero::DoAction() {
    roomController->hero->LookBack();
    NextAction();
}

void MoveHero::DoAction() { roomController->hero->Move(spot, this); }

void MoveHeroExtra::DoAction() { roomController->hero->Move(spot, extraPoints, this); }

void MoveHeroExtraTime::DoAction() { roomController->hero->Move(spot, extraPoints, this, time); }

void SetHeroParent::DoAction() {
    roomController->hero->transform().SetParent(parent, true);
    NextAction();
}

void SetIsAnimating::DoAction() {
    roomController->hero->SetIsAnimating(isAnimating);
    NextAction();
}

void SetPrevSpot::DoAction() {
    spot->prevSpot = prevSpot;
    NextAction();
}

void SetSpotPoint::DoAction() {
    spot->point = point;
    NextAction();
}

REGISTER_COMPONENT(LookHero, ObjectAction, FIELD(roomController), FIELD(targetPos), FIELD(targetRot));
REGISTER_COMPONENT(LookHeroTime, ObjectAction, FIELD(roomController), FIELD(targetPos), FIELD(targetRot), FIELD(time));
REGISTER_COMPONENT(LookOnlyHero, ObjectAction, FIELD(roomController), FIELD(targetPos), FIELD(targetRot));
REGISTER_COMPONENT(LookBackHero, ObjectAction, FIELD(roomController));
REGISTER_COMPONENT(MoveHero, ObjectAction, FIELD(roomController), FIELD(spot));
REGISTER_COMPONENT(MoveHeroExtra, ObjectAction, FIELD(roomController), FIELD(spot), FIELD(extraPoints));
REGISTER_COMPONENT(MoveHeroExtraTime, ObjectAction, FIELD(roomController), FIELD(spot), FIELD(extraPoints),
                   FIELD(time));
REGISTER_COMPONENT(SetHeroParent, ObjectAction, FIELD(roomController), FIELD(parent));
REGISTER_COMPONENT(SetIsAnimating, ObjectAction, FIELD(roomController), FIELD(isAnimating));
REGISTER_COMPONENT(SetPrevSpot, ObjectAction, FIELD(spot), FIELD(prevSpot));
REGISTER_COMPONENT(SetSpotPoint, ObjectAction, FIELD(spot), FIELD(point));

}  // namespace hollowmere
