// Rebuilding a continued room from its level save. Rooms are not saved whole: the level data
// says which facts to remember (SaveGame, SaveCombination in save_actions.h) and how to replay
// them here, with the same action steps play uses, so every object ends up as if operated:
//   1. each ProgressLoader whose key was saved runs its true or false actions;
//   2. each CombinationLoader puts device values back and re-seats the items shown in them;
//   3. the SpotLoader at the saved index puts the hero there (an index outside the list,
//      negative included, leaves the hero at the room's start);
//   4. the HUD is switched on for the hero's place, and the loader's object is deactivated.
// It runs once, from the game scene's fade-in preparation, before the room's after-loaders.
#pragma once

#include <string>
#include <vector>

#include "core/interactable.h"
#include "devices/item_object_struct.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class GameManager;
class Hero;
class ObjectAction;
class StandSpot;

// A device whose int value "value" is saved and restored under `key`.
struct SaveCombinationStruct {
    std::string key;
    RoomObject* roomObject = nullptr;
};
REGISTER_RECORD(SaveCombinationStruct, FIELD(key), FIELD(roomObject).Required())

class ProgressLoader : public platform::Component {
public:
    std::string progressKey;
    std::vector<ObjectAction*> trueActions;
    std::vector<ObjectAction*> falseActions;

    // Executes (checkers first) the actions for the saved value, in list order.
    void Load(bool progressBool);
};

class CombinationLoader : public platform::Component {
public:
    std::vector<SaveCombinationStruct> saveCombinationStruct;
    std::vector<ItemObjectStruct> itemObjectsStruct;
    std::vector<ObjectAction*> objectActions;

    void Load();

private:
    void RestoreValues();
    void HideItems();
    void SeatItems();
};

class SpotLoader : public platform::Component {
public:
    StandSpot* spot = nullptr;
    std::vector<ObjectAction*> objectActions;

    void Load(Hero* hero);
};

class RoomLoader : public platform::Component {
public:
    GameManager* gameManager = nullptr;  // runtime, set by the game manager
    std::vector<ProgressLoader*> progressLoaders;
    std::vector<CombinationLoader*> combinationLoaders;
    std::vector<SpotLoader*> spotLoaders;

    void Load();

private:
    void ReplayProgress();
    void RestoreCombinations();
    void PlaceHero();
};

}  // namespace hollowmere
