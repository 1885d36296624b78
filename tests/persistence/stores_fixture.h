// The two long-lived stores on objects of their own, prepared as the boot prepares them, over
// a fresh data directory. A bare game manager with an inventory and a room of `kItemCount`
// items stands in for the level being played.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"
#include "support/scratch_data_dir.h"

namespace hollowmere::testing {

class StoresTest : public ::testing::Test {
protected:
    static constexpr int kItemCount = 8;

    void SetUp() override {
        savedLevel_ = GameManager::level;
        main = rt.CreateObject("Save Main Variables")->AddComponent<SaveMainVariables>();
        level = rt.CreateObject("Save Level Variables")->AddComponent<SaveLevelVariables>();
        platform::SceneObject* managerObject = rt.CreateObject("Game Manager");
        manager = managerObject->AddComponent<GameManager>();
        manager->gameInventoryController = managerObject->AddComponent<GameInventoryController>();
        manager->roomController = rt.CreateObject("Room")->AddComponent<RoomController>();
        manager->roomController->itemSprites.resize(kItemCount);
        manager->roomController->itemModels.resize(kItemCount);
    }
    void TearDown() override { GameManager::level = savedLevel_; }

    // The boot's order.
    void Boot() {
        main->Prepare();
        level->Prepare();
    }
    std::vector<int>& items() { return manager->gameInventoryController->itemsObtained; }
    platform::KeyValueStore& store() { return platform::Store(); }
    std::string Stored(const std::string& key) { return store().Get(key, "<missing>"); }

    ScratchDataDir dataDir;
    platform::Runtime rt;
    SaveMainVariables* main = nullptr;
    SaveLevelVariables* level = nullptr;
    GameManager* manager = nullptr;

private:
    int savedLevel_ = 1;
};

}  // namespace hollowmere::testing
