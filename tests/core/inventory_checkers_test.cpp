// The two item checkers against the inventory of a real game scene: what the list holds
// (hidden items included) and what is in hand, as tables of cases.
#include <gtest/gtest.h>

#include "core/inventory_checkers.h"
#include "inventory/inventory_scene.h"

using namespace hollowmere;
using namespace hollowmere::testing;

namespace {

class InventoryCheckersTest : public InventorySceneTest {
protected:
    // The test room's checkers: holds the key, key in hand, empty hand.
    template <class T> std::vector<T*> Checkers() const {
        return game->roomController->object().Find("Checkers")->GetComponents<T>();
    }
};

}  // namespace

TEST_F(InventoryCheckersTest, InventoryCheckerLooksForTheIdAnywhereInTheList) {
    struct Case {
        std::vector<int> items;
        bool holdsKey;
    };
    const std::vector<Case> cases{
        {{}, false},
        {{kKey}, true},
        {{kStick, kKey, kKey}, true},
        {{kStick, kTin}, false},
        {{kStick, kStick, kHook, kHook, kTin, kTin, kGear, kGear, kKey}, true},  // past the last slot
    };
    InventoryChecker& holdsKey = *Checkers<InventoryChecker>().at(0);
    for (const Case& c : cases) {
        Hold(c.items);
        EXPECT_EQ(holdsKey.Check(), c.holdsKey) << ::testing::PrintToString(c.items);
    }
}

// The key held but not in hand does not count; -1 asks for an empty hand.
TEST_F(InventoryCheckersTest, EquippedCheckerComparesTheItemInHand) {
    struct Case {
        int inHand;
        bool keyInHand;
        bool emptyHand;
    };
    const std::vector<Case> cases{{-1, false, true}, {kKey, true, false}, {kGear, false, false}};
    std::vector<EquippedChecker*> checkers = Checkers<EquippedChecker>();
    ASSERT_EQ(checkers.size(), 2u);
    Hold({kKey, kGear});
    for (const Case& c : cases) {
        inventory->usedItem = c.inHand;
        EXPECT_EQ(checkers[0]->Check(), c.keyInHand) << "in hand: " << c.inHand;
        EXPECT_EQ(checkers[1]->Check(), c.emptyHand) << "in hand: " << c.inHand;
    }
}

// What the player does decides it: using the key from the inventory puts it in hand.
TEST_F(InventoryCheckersTest, UsingAnItemFromThePanelSatisfiesItsEquippedChecker) {
    Hold({kGear, kKey});
    OpenInventory();
    TapSlot(1);
    TapUse();
    EXPECT_TRUE(Checkers<EquippedChecker>()[0]->Check());
    EXPECT_FALSE(Checkers<EquippedChecker>()[1]->Check());
}
