// Action steps that write the level save while playing: SaveGame records progress flags (and,
// with a `spotId` of 0 or more, the hero's place), SaveCombination records the int value
// "value" of chosen devices. Both then write the whole level document, with the inventory held
// at that moment, and go on with their chain.
#pragma once

#include <string>
#include <vector>

#include "core/object_action.h"
#include "persistence/room_loader.h"
#include "platform/scene/registry.h"

namespace hollowmere {

class RoomController;

struct SaveProgressStruct {
    std::string progressKey;
    bool progressValue = false;
};
REGISTER_RECORD(SaveProgressStruct, FIELD(progressKey), FIELD(progressValue))

class SaveGame : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    std::vector<SaveProgressStruct> saveProgressStructs;
    int spotId = -1;  // index into the room's spot loaders; negative keeps the saved place


protected:
    void DoAction() override;
};

class SaveCombination : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    std::vector<SaveCombinationStruct> saveCombinationStructs;


protected:
    void DoAction() override;
};

}  // namespace hollowmere
