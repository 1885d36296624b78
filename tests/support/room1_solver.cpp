// Room 1's solution by touches; see room1_solver.h.
#include "support/room1_solver.h"

#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"

namespace hollowmere::testing {

// The spot is checked after the hero has come to rest, so a tap that led elsewhere is reported
// here and not at a later step.
void Room1Solver::WalkTo(const std::string& spot) {
    game_.TapObject(spot);
    game_.WaitUntilAtSpot();
    EXPECT_EQ(game_.spot(), game_.SpotNamed(spot)) << "walking to " << spot;
}

void Room1Solver::GoBack() { game_.GoBack(); }

void Room1Solver::WaitForPopup() { game_.WaitForItemPopup(); }

void Room1Solver::OpenInventory() { game_.TapButton("Inventory Button"); }
void Room1Solver::TapSlot(int slot) { game_.TapButton("Inventory/Panel/Slot Row/Slot " + std::to_string(slot)); }
void Room1Solver::TapPanel(const std::string& button) { game_.TapButton("Inventory/Panel/" + button); }

void Room1Solver::BackToCentre() {
    // The loop runs zero times at the centre. The limit of three keeps a hero who cannot get back
    // from looping forever; the check below then fails.
    for (int steps = 0; steps < 3 && game_.spot() != game_.SpotNamed("Centre Spot"); ++steps) GoBack();
    EXPECT_EQ(game_.spot(), game_.SpotNamed("Centre Spot"));
}

void Room1Solver::TakeStick() {
    WalkTo("Table Spot");
    game_.TapObject("Stick");
    WaitForPopup();
    GoBack();
}

void Room1Solver::TakeHook() {
    WalkTo("Cabinet Spot");
    game_.TapObject("Drawer");
    game_.Step(70);
    game_.TapObject("Hook");
    WaitForPopup();
    GoBack();
}

void Room1Solver::FetchKeyAndGear() {
    // Stick and hook must already be in slots 0 and 1, so TakeStick and TakeHook come first.
    OpenInventory();
    TapSlot(0);
    TapSlot(1);
    TapPanel("Combine Button");
    WaitForPopup();
    TapSlot(0);
    TapPanel("Use Button");
    game_.TapObject("Tin");
    WaitForPopup();
    // The inventory has to be opened again after an item was used in the room, whereas combining
    // leaves it open for the next slot.
    OpenInventory();
    TapSlot(0);
    TapPanel("Dismantle Button");
    WaitForPopup();
    // The panel is closed because the next step begins with a tap in the room.
    TapPanel("Close Button");
}

void Room1Solver::OpenTheDoorAndLeave() {
    WalkTo("Door Spot");
    OpenInventory();
    TapSlot(1);  // the gear
    TapPanel("Use Button");
    game_.TapObject("Gear Box");
    game_.TapObject("Fitted Gear");
    game_.Step(70);
    OpenInventory();
    TapSlot(0);  // the key
    TapPanel("Use Button");
    game_.TapObject("Door");
    game_.WaitUntilIdle();
    game_.Step(90);
    game_.TapObject("Exit");
    // Waiting for completion lets callers look at the end panel straight away.
    game_.StepUntil([&] { return game_.manager().levelCompleted(); }, "the level's end");
}

}  // namespace hollowmere::testing
