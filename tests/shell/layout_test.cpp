// Every screen of the game at four phone shapes, landscape and portrait: each panel is opened
// as a player opens it and the visible UI is audited (touch targets of 48 dp or more, on the
// screen, not overlapping; labels inside their boxes and clear of other buttons).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inventory/game_inventory_controller.h"
#include "panels/game_complete_controller.h"
#include "shell/main_manager.h"
#include "shell/map_details_controller.h"
#include "shell/map_manager.h"
#include "platform/storage/key_value_store.h"
#include "inventory/game_item_obtained_controller.h"
#include "panels/game_hints_controller.h"
#include "panels/game_photos_controller.h"
#include "platform/app/screen.h"
#include "support/layout_audit.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

struct Size {
    int width;
    int height;
};
// Width comes first, so only the first size is landscape. The smallest, 320x480, leaves the least
// room for targets and labels.
const std::vector<Size> kSizes = {{1280, 720}, {720, 1280}, {1080, 2400}, {320, 480}};

std::string SizeName(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A named way to bring one panel up. The function gets a freshly started game and leaves it with
// the panel showing; the test does the audit.
struct GameState {
    std::string name;
    std::function<void(Walkthrough&)> open;
};

// Item numbers as the inventory stores them. They are not slot positions, which follow the order
// of itemsObtained.
const int kStick = 0, kHook = 1, kTin = 3;

const std::vector<GameState> kGameStates = {
    {"HUD", [](Walkthrough&) {}},
    {"pause panel", [](Walkthrough& g) { g.TapButton("Pause Button"); }},
    {"restart confirmation",
     [](Walkthrough& g) {
         g.TapButton("Pause Button");
         g.TapButton("Pause Panel/Card/Restart Button");
     }},
    {"inventory with use and dismantle",
     [](Walkthrough& g) {
         // Set before the inventory is opened. Slot 0 then holds kTin, the item selected below,
         // though its number is 3.
         g.manager().gameInventoryController->itemsObtained = {kTin, kStick};
         g.TapButton("Inventory Button");
         g.manager().gameInventoryController->ItemSlotClicked(0);
         g.Step();
     }},
    {"inventory with combine",
     [](Walkthrough& g) {
         g.manager().gameInventoryController->itemsObtained = {kStick, kHook};
         g.TapButton("Inventory Button");
         g.manager().gameInventoryController->ItemSlotClicked(0);
         // A second selected slot puts the stick and the hook together, which is the state that
         // offers combining.
         g.manager().gameInventoryController->ItemSlotClicked(1);
         g.Step();
     }},
    {"item pop-up",
     [](Walkthrough& g) {
         g.manager().gameItemObtainedController->SetItemsObtained({kStick});
         g.manager().gameItemObtainedController->ShowItemObtained();
         g.Step(30);
     }},
    {"hints panel",
     [](Walkthrough& g) {
         g.TapButton("Hints Button");
         g.manager().gameHintsController->NextButtonClicked();
         g.Step();
     }},
    {"completion panel", [](Walkthrough& g) { g.manager().gameCompleteController->LevelCompleted(1); }},
    {"last level's completion panel", [](Walkthrough& g) { g.manager().gameCompleteController->LevelCompleted(20); }},
    {"photo gallery",
     [](Walkthrough& g) {
         for (int i = 0; i < 3; ++i) g.TapButton("Camera Button");
         // Goes on once the camera's flash is gone, so that it is not over the screen when the
         // gallery is opened; 200 limits the wait.
         g.StepUntil([&] { return !g.manager().gamePhotosController->blinkShown(); }, "the flash to end", 200);
         g.TapButton("Photos Button");
         g.TapButton("Photos Panel/Next Button");
     }},
};

TEST(Layout, EveryPanelOfTheGameSceneFitsEveryPhone) {
    for (Size size : kSizes) {
        for (const GameState& state : kGameStates) {
            // A new game for each pair of size and state, 4 * 10 = 40 in all, so no state sees
            // what another did and their order does not matter.
            Walkthrough game(1, size.width, size.height);
            state.open(game);
            // Some states, such as the completion panels, only call a controller and run no frame
            // themselves. This step gives them one before the audit.
            game.Step();
            // ADD_FAILURE does not end the test, so one run lists the problems of all sizes and
            // states.
            for (const std::string& problem : AuditVisibleUi())
                ADD_FAILURE() << SizeName(size) << ", " << state.name << ": " << problem;
        }
    }
}

// Looks at the screen as it stands and runs no frame, so the caller must have brought the panel up
// already.
void Audit(const std::string& where) {
    for (const std::string& problem : AuditVisibleUi()) ADD_FAILURE() << where << ": " << problem;
}

// The tutorial's own heads-up buttons and pause panel.
TEST(Layout, TheTutorialFitsEveryPhone) {
    for (Size size : kSizes) {
        // Level 0 is the tutorial; the panels above are opened in level 1.
        Walkthrough game(0, size.width, size.height);
        Audit(SizeName(size) + ", tutorial");
        game.PressBack();
        Audit(SizeName(size) + ", tutorial pause");
    }
}

// The menus, from a real boot: every panel of the start screen, the main menu, and the map
// with a saved level (continue and restart) and its restart confirmation.
TEST(Layout, EveryMenuFitsEveryPhone) {
    for (Size size : kSizes) {
        std::string at = SizeName(size);
        Walkthrough game(Walkthrough::FromBoot{}, size.width, size.height);
        Audit(at + ", start panel");
        game.TapButton("Settings Button");
        Audit(at + ", settings");
        game.TapButton("Reset Button");
        Audit(at + ", reset confirmation");
        // Two steps back: the first leaves the reset confirmation, the second the settings, which
        // brings the start panel and its Play Button within reach again.
        game.PressBack();
        game.PressBack();
        game.TapButton("Play Button");
        // A fatal check: if the scene does not come, the test ends here with the remaining sizes
        // untried, rather than tapping buttons that are not there.
        ASSERT_TRUE(game.WaitForScene<MainManager>());
        Audit(at + ", main menu");
        // Stored before the map is opened, so the map finds a saved level and offers both continue
        // and restart.
        platform::Store().Set("HollowmereBasic1", "{}");
        game.TapButton("Basic Pack Button");
        ASSERT_TRUE(game.WaitForScene<MapManager>());
        Audit(at + ", map with a saved level");
        game.TapButton("Restart Button");
        Audit(at + ", map's restart confirmation");
        game.PressBack();
        // Called directly, since the aim is only to show the details of a level the player has not
        // reached.
        game.runtime().FindInstance<MapDetailsController>()->UpdateDetails(2);
        Audit(at + ", map on a level to come");
    }
}

}  // namespace
}  // namespace hollowmere::testing
