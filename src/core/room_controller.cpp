// Preparing a room: the hero from its template, placed at the starting spot, the room's
// gravity, and the scene's three lamps aimed as the room wants them.
#include "core/room_controller.h"

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/interactable.h"
#include "core/stand_spot.h"
#include "inventory/item_preview.h"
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

std::optional<std::string> RoomItemId(int id, const platform::LoadContext& ctx) {
    const RoomController* room = nullptr;
    for (const platform::Transform* t = &ctx.checking->transform(); t && !room; t = t->parent())
        room = t->object().GetComponent<RoomController>();
    if (!room) return std::nullopt;
    size_t count = room->itemModels.size();
    if (id >= 0 && static_cast<size_t>(id) < count) return std::nullopt;
    std::string known = count == 0 ? "the room has none" : "ids 0 to " + std::to_string(count - 1);
    return "item " + std::to_string(id) + " has no model in the room's itemModels (" + known + ")";
}

std::optional<std::string> RoomItemIdOrNone(int id, const platform::LoadContext& ctx) {
    return id == -1 ? std::nullopt : RoomItemId(id, ctx);
}

namespace {

// The inventory shows an item through a copy of its model, turned by the model's ItemPreview.
std::optional<std::string> ShownAsItem(platform::SceneObject* const& model, const platform::LoadContext&) {
    if (!model || model->GetComponent<ItemPreview>()) return std::nullopt;
    return "the item model '" + model->name + "' carries no ItemPreview";
}

}  // namespace

REGISTER_COMPONENT(RoomController, platform::Component, FIELD(roomLoader), FIELD(startingSpot).Required(), FIELD(itemSprites), FIELD(itemModels).Required().Check(ShownAsItem),
                   FIELD(gravityValue), FIELD(lightEulerAngles), FIELD(lightIntensities), FIELD(combineRecipes).Required(),
                   FIELD(dismantleRecipes).Required(), FIELD(afterLoaders).Required(), FIELD(hintsLoader));

}  // namespace hollowmere
