// Room 1 played through touches, step by step, for tests that pass through the room on their
// way elsewhere (the whole game's walkthrough). Each step starts and ends at the centre spot.
#pragma once

#include <string>

#include "support/walkthrough.h"

namespace hollowmere::testing {

class Room1Solver {
public:
    explicit Room1Solver(Walkthrough& game) : game_(game) {}

    // A continued room may stand the hero anywhere; this walks back to the centre.
    void BackToCentre();
    void TakeStick();
    void TakeHook();
    // Combines stick and hook, brings the tin down with the pole and takes it apart.
    void FetchKeyAndGear();
    // Fits and turns the gear, opens the door with the key and walks out.
    void OpenTheDoorAndLeave();

private:
    void WalkTo(const std::string& spot);
    void GoBack();
    void WaitForPopup();
    void OpenInventory();
    void TapSlot(int slot);
    void TapPanel(const std::string& button);

    Walkthrough& game_;
};

}  // namespace hollowmere::testing
