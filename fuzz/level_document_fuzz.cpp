// Fuzzes the reader of a stored level document against a room of six items: any stored text
// either continues the room with items it has, or starts it fresh; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "fuzz/fuzz_store.h"
#include "inventory/game_inventory_controller.h"
#include "persistence/save_level_variables.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kItems = 6;
    hollowmere::fuzz::UseScratchStore();
    platform::Runtime runtime;
    hollowmere::GameManager::level = 3;
    platform::Store().Set(hollowmere::SaveLevelVariables::KeyOf(3), std::string(reinterpret_cast<const char*>(data), size));
    platform::SceneObject* scene = runtime.CreateObject("Game");
    auto* manager = scene->AddComponent<hollowmere::GameManager>();
    manager->roomController = scene->AddComponent<hollowmere::RoomController>();
    manager->roomController->itemModels.assign(kItems, scene);
    manager->gameInventoryController = scene->AddComponent<hollowmere::GameInventoryController>();
    auto* saves = scene->AddComponent<hollowmere::SaveLevelVariables>();
    saves->Load(manager);
    for (int item : manager->gameInventoryController->itemsObtained)
        if (item < 0 || item >= kItems) std::abort();
    saves->Document(manager->gameInventoryController->itemsObtained).dump();
    return 0;
}
