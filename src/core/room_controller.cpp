// Preparing a room: the hero from its template, placed at the starting spot, and the
// room's gravity.
#include "core/room_controller.h"

#include "core/hero.h"
#include "core/interactable.h"
#include "core/stand_spot.h"
#include "platform/physics.h"
#include "platform/registry.h"
#include "platform/runtime.h"

namespace hollowmere {

void RoomController::Prepare() {
    platform::SceneObject* heroObject = platform::Runtime::Get().Instantiate(kHeroTemplate);
    hero = heroObject->GetComponent<Hero>();
    heroObject->transform.SetParent(&transform(), true);
    hero->Prepare(this);
    platform::Physics::SetGravity(gravityValue);
}

REGISTER_COMPONENT(RoomController, platform::Component, FIELD(startingSpot), FIELD(itemSprites), FIELD(gravityValue),
                   FIELD(lightEulerAngles), FIELD(lightIntensities), FIELD(afterLoaders));

}  // namespace hollowmere
