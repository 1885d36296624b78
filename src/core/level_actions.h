// Actions that speak to the game around the room: ending the level (nothing after it runs)
// and playing a named sound (with a buzz of the device for a refusal).
#pragma once

#include <string>

#include "core/object_action.h"

namespace hollowmere {

class RoomController;

class CompleteLevel : public ObjectAction {
public:
    RoomController* roomController = nullptr;

protected:
    void DoAction() override;
};

// The name must be one of the game's sound table (checked at load). A sound that refuses the
// player (a locked door, a wrong code) carries a buzz: the device vibrates that many
// milliseconds beside it, where it can.
class PlaySound : public ObjectAction {
public:
    static constexpr int kLongestBuzz = 1000;

    std::string soundName;
    int buzz = 0;  // milliseconds, 0 for none

protected:
    void DoAction() override;
};

}  // namespace hollowmere
