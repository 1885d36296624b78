// See save_actions.h.
#include "persistence/save_actions.h"

#include "core/interactable.h"
#include "core/room_controller.h"
#include "persistence/save_level_variables.h"

namespace hollowmere {

std::optional<platform::ContentProblem> SaveGame::CheckLoaded() const {
    if (!roomController) return platform::ContentProblem{"roomController", "a save needs the room it saves"};
    return std::nullopt;
}

std::optional<platform::ContentProblem> SaveCombination::CheckLoaded() const {
    if (!roomController) return platform::ContentProblem{"roomController", "a save needs the room it saves"};
    return CheckDevices(saveCombinationStructs, "saveCombinationStructs");
}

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
            save->UpdateCombination(device.key, value == device.roomObject->intValues.end() ? 0 : value->second);
        }
        save->Save(roomController->gameManager);
    }
    NextAction();
}

REGISTER_COMPONENT(SaveGame, ObjectAction, FIELD(roomController), FIELD(saveProgressStructs).Saves("progress"), FIELD(spotId));
REGISTER_COMPONENT(SaveCombination, ObjectAction, FIELD(roomController), FIELD(saveCombinationStructs).Saves("combination"));

}  // namespace hollowmere
