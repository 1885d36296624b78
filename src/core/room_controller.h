// The component on the root of every room template: it owns the room's hero and the room
// data the panels read (item pictures, lights, gravity, after-load objects). The scene that
// plays the room wires `gameManager` and `host` right after creating it, before `Prepare`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/math/math.h"
#include "platform/render/sprite.h"

namespace platform {
class LoadContext;
}

namespace hollowmere {

class CombineRecipe;
class DismantleRecipe;
class GameManager;
class Hero;
class HintsLoader;
class RoomHost;
class RoomLoader;
class RoomObject;
class StandSpot;

class RoomController : public platform::Component {
public:
    GameManager* gameManager = nullptr;  // runtime
    RoomLoader* roomLoader = nullptr;     // restores a continued room; a room without one starts fresh
    Hero* hero = nullptr;                // runtime, created by Prepare
    StandSpot* startingSpot = nullptr;
    std::vector<platform::SpriteRef> itemSprites;     // by item id
    std::vector<platform::SceneObject*> itemModels;  // by item id: templates copied for inspection
    platform::Vec3 gravityValue{0, -9.8f, 0};
    std::vector<platform::Vec3> lightEulerAngles;
    std::vector<float> lightIntensities;
    std::vector<CombineRecipe*> combineRecipes;
    std::vector<DismantleRecipe*> dismantleRecipes;
    std::vector<RoomObject*> afterLoaders;
    HintsLoader* hintsLoader = nullptr;  // the room's hint stages

    // Runtime: the scene playing this room (null when the room runs on its own).
    RoomHost* host = nullptr;

    // Creates the hero at the starting spot, sets the room's gravity and aims the lamps.
    virtual void Prepare();
    virtual void PrepareLights() {}
    virtual void PrepareRecipe() {}

    static constexpr const char* kHeroTemplate = "Prefabs/Hero";
    static constexpr size_t kLightCount = 3;

private:
    void AimLights();
};

// Field checks for item ids in level data, FIELD(itemIds).Check(RoomItemId): the id must
// have a model in the room the component belongs to (the RoomController on its object or
// above; a component outside any room is not checked); the model gives the picture where
// itemSprites has none. The second also takes -1, "no item".
std::optional<std::string> RoomItemId(int id, const platform::LoadContext& ctx);
std::optional<std::string> RoomItemIdOrNone(int id, const platform::LoadContext& ctx);

}  // namespace hollowmere
