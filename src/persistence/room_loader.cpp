// The room restore, step by step; see room_loader.h.
#include "persistence/room_loader.h"

#include <map>
#include <vector>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/interactable.h"
#include "core/object_action.h"
#include "core/stand_spot.h"
#include "panels/game_ui_controller.h"
#include "persistence/save_level_variables.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

// Puts a room back by replaying saved facts onto its live objects. RoomLoader::Load drives it:
// saved flags choose action lists, device values are written back, items are parented to the
// devices that hold them, and the hero is moved to a spot. The facts come from the single store
// behind LevelSave(), so that store must have loaded the level beforehand. With no store, flags
// and values are left alone, but items are still hidden and seated by the devices' present values,
// and the hero goes to spot 0.
void ExecuteAll(const std::vector<ObjectAction*>& actions) {
    for (ObjectAction* action : actions)
        if (action) action->Execute();
}

SaveLevelVariables* LevelSave() { return SaveLevelVariables::instance; }

}  // namespace

// --- progress ---

void ProgressLoader::Load(bool progressBool) { ExecuteAll(progressBool ? trueActions : falseActions); }

// --- device values and the items seated in them ---

void CombinationLoader::Load() {
    // SeatItems reads the values this step writes, so it must come first. Hiding comes before
    // seating because seating shows again only the items some device holds. The actions run last,
    // on the finished arrangement.
    RestoreValues();
    HideItems();
    SeatItems();
    ExecuteAll(objectActions);
}

void CombinationLoader::RestoreValues() {
    SaveLevelVariables* save = LevelSave();
    if (!save) return;
    // A key with no saved value leaves the device as the scene set it up.
    for (const SaveCombinationStruct& entry : saveCombinationStruct)
        if (const int* saved = save->combination.Find(entry.key)) entry.roomObject->intValues["value"] = *saved;
}

void CombinationLoader::HideItems() {
    for (const ItemObjectStruct& entry : itemObjectsStruct) entry.itemObject->SetActive(false);
}

// An item's entries are shared out among the devices that hold it, in order and in even runs:
// one device holding it shows every entry (a gem and its glow), two sockets holding a fuse
// with two models show one each. A negative value is empty.
void CombinationLoader::SeatItems() {
    // Groups the devices by the item they hold, each group in the order of saveCombinationStruct:
    // two sockets with value 3 give holders[3] two devices.
    std::map<int, std::vector<RoomObject*>> holders;
    for (const SaveCombinationStruct& device : saveCombinationStruct) {
        auto value = device.roomObject->intValues.find("value");
        if (value != device.roomObject->intValues.end() && value->second >= 0)
            holders[value->second].push_back(device.roomObject);
    }
    for (auto& [item, devices] : holders) {
        std::vector<const ItemObjectStruct*> entries;
        for (const ItemObjectStruct& entry : itemObjectsStruct)
            if (entry.item == item && entry.itemObject) entries.push_back(&entry);
        for (size_t j = 0; j < entries.size(); ++j) {
            // With 4 entries and 2 devices, j = 0 and 1 go to device 0, and j = 2 and 3 to device
            // 1. Multiplying before dividing matters, since j / entries.size() alone is 0 for
            // every j here. As j stays below entries.size(), the index stays inside `devices`. One
            // entry with two devices goes to the first.
            RoomObject& device = *devices[j * devices.size() / entries.size()];
            platform::Transform& seated = entries[j]->itemObject->transform;
            entries[j]->itemObject->SetActive(true);
            seated.SetParent(&device.transform(), false);
            seated.localPosition = platform::Vec3(0);
            seated.localRotation = platform::Quat(1, 0, 0, 0);
        }
    }
}

// --- the hero's place ---

void SpotLoader::Load(Hero* hero) {
    // The old spot is switched on before the new one is switched off at the end, so loading the
    // spot the hero already stands on still leaves it off.
    if (hero->curSpot) hero->curSpot->object().SetActive(true);
    hero->curSpot = spot;
    hero->transform().SetPosition(spot->point->position());
    hero->transform().SetRotation(spot->point->rotation());
    hero->camera->transform().localPosition = platform::Vec3(0, 0, spot->cameraDistance);
    spot->object().SetActive(false);
    ExecuteAll(objectActions);
}

// --- the room ---

void RoomLoader::Load() {
    ReplayProgress();
    RestoreCombinations();
    PlaceHero();
    if (gameManager && gameManager->gameUIController) gameManager->gameUIController->EnableAll();
    object().SetActive(false);
}

void RoomLoader::ReplayProgress() {
    SaveLevelVariables* save = LevelSave();
    if (!save) return;
    // Runs in the order of the room's list, not the order in which flags were saved. Find tells a
    // flag saved as false, which runs falseActions, from one never saved, which runs neither list.
    for (ProgressLoader* loader : progressLoaders)
        if (const bool* saved = save->progress.Find(loader->progressKey)) loader->Load(*saved);
}

void RoomLoader::RestoreCombinations() {
    for (CombinationLoader* loader : combinationLoaders) loader->Load();
}

void RoomLoader::PlaceHero() {
    SaveLevelVariables* save = LevelSave();
    Hero* hero = gameManager ? gameManager->hero() : nullptr;
    int spot = save ? save->spot : 0;
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number.
    if (hero && spot >= 0 && spot < static_cast<int>(spotLoaders.size())) spotLoaders[static_cast<size_t>(spot)]->Load(hero);
}

REGISTER_COMPONENT(ProgressLoader, platform::Component, FIELD(progressKey).Restores("progress"), FIELD(trueActions), FIELD(falseActions));
REGISTER_COMPONENT(CombinationLoader, platform::Component, FIELD(saveCombinationStruct).Restores("combination"), FIELD(itemObjectsStruct),
                   FIELD(objectActions));
REGISTER_COMPONENT(SpotLoader, platform::Component, FIELD(spot).Required(), FIELD(objectActions));
REGISTER_COMPONENT(RoomLoader, platform::Component, FIELD(progressLoaders).Required(),
                   FIELD(combinationLoaders).Required(), FIELD(spotLoaders).Required());

}  // namespace hollowmere
