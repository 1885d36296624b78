// See save_actions.h.
#include "persistence/save_actions.h"

#include "core/interactable.h"
#include "core/room_controller.h"
#include "persistence/save_level_variables.h"

namespace hollowmere {

// Copies facts from the running room into the level store, has the store write them out, and
// passes control to the next step of the chain. Both actions go through
// SaveLevelVariables::instance and update it completely before one Save. Without an instance they
// record nothing but still call NextAction, so the chain does not stall.
void SaveGame::DoAction() {
    if (SaveLevelVariables* save = SaveLevelVariables::instance) {
        for (const SaveProgressStruct& flag : saveProgressStructs) save->UpdateProgress(flag.progressKey, flag.progressValue);
        if (spotId >= 0) save->SetSpot(spotId);
        save->Save(roomController->gameManager);
    }
    NextAction();
}

void SaveCombination::DoAction() {
    if (SaveLevelVariables* save = SaveLevelVariables::instance) {
        for (const SaveCombinationStruct& device : saveCombinationStructs) {
            auto value = device.roomObject->intValues.find("value");
            // A device that has no "value" entry yet is recorded as 0.
            save->UpdateCombination(device.key, value == device.roomObject->intValues.end() ? 0 : value->second);
        }
        save->Save(roomController->gameManager);
    }
    NextAction();
}

REGISTER_COMPONENT(SaveGame, ObjectAction, FIELD(roomController).Required(),
                   FIELD(saveProgressStructs).Saves("progress"), FIELD(spotId));
REGISTER_COMPONENT(SaveCombination, ObjectAction, FIELD(roomController).Required(),
                   FIELD(saveCombinationStructs).Saves("combination"));

}  // namespace hollowmere
