// The component on the root of every room template: it owns the room's hero and the room
// data the panels read (item pictures, lights, gravity, after-load objects). The scene that
// plays the room wires `gameManager` and `host` right after creating it, before `Prepare`.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace hollowmere {

class GameManager;
class Hero;
class RoomHost;
class RoomObject;
class StandSpot;

class RoomController : public platform::Component {
public:
    GameManager* gameManager = nullptr;  // runtime
    Hero* hero = nullptr;                // runtime, created by Prepare
    StandSpot* startingSpot = nullptr;
    std::vector<platform::SpriteRef> itemSprites;
    platform::Vec3 gravityValue{0, -9.8f, 0};
    std::vector<platform::Vec3> lightEulerAngles;
    std::vector<float> lightIntensities;
    std::vector<RoomObject*> afterLoaders;

    // Runtime: the scene playing this room (null when the room runs on its own).
    RoomHost* host = nullptr;

    // Creates the hero at the starting spot and sets the room's gravity.
    virtual void Prepare();
    virtual void PrepareLights() {}
    virtual void PrepareRecipe() {}

    static constexpr const char* kHeroTemplate = "Prefabs/Hero";
};

}  // namespace hollowmere
