// Preparing a room: the hero from its template, placed at the starting spot, the room's
// gravity, and the scene's three lamps aimed as the room wants them.
#include "core/room_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/interactable.h"
#include "core/stand_spot.h"
#include "inventory/recipes.h"
#include "panels/hints_loader.h"
#include "persistence/room_loader.h"
#include "platform/render/light.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace hollowmere {

void RoomController::Prepare() {
    platform::SceneObject* heroObject = platform::Runtime::Get().Instantiate(kHeroTemplate);
    hero = heroObject->GetComponent<Hero>();
    heroObject->transform.SetParent(&transform(), true);
    hero->Prepare(this);
    platform::Physics::SetGravity(gravityValue);
    AimLights();
}

// Only a room that names all three lamps changes them; any other count leaves the scene's.
void RoomController::AimLights() {
    if (lightEulerAngles.size() != kLightCount || !gameManager || gameManager->directionalLights.size() < kLightCount)
        return;
    std::vector<platform::DirectionalLight*>& lights = gameManager->directionalLights;
    for (size_t i = 0; i < kLightCount; ++i) lights[i]->transform().SetEulerAngles(lightEulerAngles[i]);
    for (size_t i = 0; i < kLightCount && i < lightIntensities.size(); ++i) lights[i]->intensity = lightIntensities[i];
}

REGISTER_COMPONENT(RoomController, platform::Component, FIELD(roomLoader), FIELD(startingSpot), FIELD(itemSprites), FIELD(itemModels),
                   FIELD(gravityValue), FIELD(lightEulerAngles), FIELD(lightIntensities), FIELD(combineRecipes),
                   FIELD(dismantleRecipes), FIELD(afterLoaders), FIELD(hintsLoader));

}  // namespace hollowmere
