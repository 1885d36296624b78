// Actions that speak to the game around the room: ending the level (nothing after it runs)
// and playing a named sound.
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

// The name must be one of the game's sound table (checked at load).
class PlaySound : public ObjectAction {
public:
    std::string soundName;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
