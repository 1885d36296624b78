// The view actions hand their work to the room's hero; the eased ones pass themselves as the
// follow-up, so their chains continue on arrival (and never, if another walk or look cuts in).
#include "core/hero_actions.h"

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

// NextAction is not called here: Hero::Arrive calls it once the view is close enough, while the
// easing may still be running.
void LookHero::DoAction() { roomController->hero->Look(targetPos, platform::EulerToQuat(targetRot), this); }

void LookHeroTime::DoAction() {
    // The hero's routine divides frame time by this value, so it must be above zero; the field
    // itself defaults to 0.
    roomController->hero->Look(targetPos, platform::EulerToQuat(targetRot), this, time);
}

void LookOnlyHero::DoAction() {
    roomController->hero->LookOnly(targetPos, platform::EulerToQuat(targetRot));
    NextAction();
}

void LookBackHero::DoAction() {
    // A walk switches curSpot as it starts, so a jump back during one lands on the destination,
    // not on the spot being left.
    roomController->hero->LookBack();
    NextAction();
}

void MoveHero::DoAction() { roomController->hero->Move(spot, this); }

void MoveHeroExtra::DoAction() { roomController->hero->Move(spot, extraPoints, this); }

// The time applies to each leg, not the whole walk: with two extra points and a time of 3, it can
// last about 9 seconds.
void MoveHeroExtraTime::DoAction() { roomController->hero->Move(spot, extraPoints, this, time); }

void SetHeroParent::DoAction() {
    roomController->hero->transform().SetParent(parent, true);
    NextAction();
}

void SetIsAnimating::DoAction() {
    // Releasing during a walk keeps the buttons off and plays no sound; the walk's arrival then
    // enables them.
    roomController->hero->SetIsAnimating(isAnimating);
    NextAction();
}

void SetPrevSpot::DoAction() {
    spot->prevSpot = prevSpot;
    NextAction();
}

void SetSpotPoint::DoAction() {
    // A hero already standing here stays put until a later jump or walk, but one walking here
    // eases toward the new point from its next step.
    spot->point = point;
    NextAction();
}

REGISTER_COMPONENT(LookHero, ObjectAction, FIELD(roomController).Required(), FIELD(targetPos), FIELD(targetRot));
REGISTER_COMPONENT(LookHeroTime, ObjectAction, FIELD(roomController).Required(), FIELD(targetPos), FIELD(targetRot), FIELD(time));
REGISTER_COMPONENT(LookOnlyHero, ObjectAction, FIELD(roomController).Required(), FIELD(targetPos), FIELD(targetRot));
REGISTER_COMPONENT(LookBackHero, ObjectAction, FIELD(roomController).Required());
REGISTER_COMPONENT(MoveHero, ObjectAction, FIELD(roomController).Required(), FIELD(spot).Required());
REGISTER_COMPONENT(MoveHeroExtra, ObjectAction, FIELD(roomController).Required(), FIELD(spot).Required(), FIELD(extraPoints).Required());
REGISTER_COMPONENT(MoveHeroExtraTime, ObjectAction, FIELD(roomController).Required(), FIELD(spot).Required(), FIELD(extraPoints).Required(),
                   FIELD(time));
REGISTER_COMPONENT(SetHeroParent, ObjectAction, FIELD(roomController).Required(), FIELD(parent));
REGISTER_COMPONENT(SetIsAnimating, ObjectAction, FIELD(roomController).Required(), FIELD(isAnimating));
REGISTER_COMPONENT(SetPrevSpot, ObjectAction, FIELD(spot).Required(), FIELD(prevSpot));
REGISTER_COMPONENT(SetSpotPoint, ObjectAction, FIELD(spot).Required(), FIELD(point).Required());

}  // namespace hollowmere
