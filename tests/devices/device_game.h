// A device room played in the real game scene: the rooms under tests/data/devices/game are
// added to the resource roots and the walkthrough harness opens one by its level number, with
// the HUD, the inventory and the pop-up of the game. Items are handed over through the
// inventory, and taps go through the hero's ray like a finger's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/action_recorder.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "platform/scene/resources.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {

class DeviceGameTest : public ::testing::Test {
protected:
    explicit DeviceGameTest(int level) : level_(level) {}

    void SetUp() override {
        savedRoots_ = platform::Resources::roots();
        std::vector<std::string> roots = savedRoots_;
        roots.push_back(std::string(HM_TEST_DATA_DIR) + "/devices/game");
        platform::Resources::SetRoots(roots);
        ActionRecorder::Log().clear();
        game = std::make_unique<Walkthrough>(level_);
    }
    void TearDown() override {
        game.reset();
        platform::Resources::SetRoots(savedRoots_);
    }

    GameInventoryController& inventory() const { return *game->manager().gameInventoryController; }
    const std::vector<int>& items() const { return inventory().itemsObtained; }
    // The items as if picked up, and the first of them in hand.
    void Hold(int item) {
        inventory().AddItems({item});
        inventory().usedItem = item;
    }
    bool PopupShows() const { return game->manager().gameItemObtainedController->isShowing(); }
    int Runs(const std::string& label) const {
        int n = 0;
        for (const std::string& l : ActionRecorder::Log()) n += l == label;
        return n;
    }
    int Value(const std::string& path) const { return game->IntValue(path, "value"); }

    std::unique_ptr<Walkthrough> game;

private:
    int level_;
    std::vector<std::string> savedRoots_;
};

}  // namespace hollowmere::testing
