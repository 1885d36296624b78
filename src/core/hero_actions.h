// Actions that move the player's view: eased looks and walks (their chains continue when the
// hero arrives), instant jumps, re-parenting the hero onto a moving thing, blocking the player
// for a scripted sequence, and rewiring where a spot stands and where going back leads.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "platform/math/math.h"

namespace platform {
class Transform;
}

namespace hollowmere {

class RoomController;
class StandSpot;

class LookHero : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    platform::Vec3 targetPos{0};  // world position
    platform::Vec3 targetRot{0};  // Euler degrees, as a placement's rotation reads

protected:
    void DoAction() override;
};

class LookHeroTime : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    platform::Vec3 targetPos{0};
    platform::Vec3 targetRot{0};
    float time = 0;

protected:
    void DoAction() override;
};

// Jumps at once; the chain goes on at once.
class LookOnlyHero : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    platform::Vec3 targetPos{0};
    platform::Vec3 targetRot{0};

protected:
    void DoAction() override;
};

// Jumps back to the current spot's point at once.
class LookBackHero : public ObjectAction {
public:
    RoomController* roomController = nullptr;

protected:
    void DoAction() override;
};

class MoveHero : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    StandSpot* spot = nullptr;

protected:
    void DoAction() override;
};

class MoveHeroExtra : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    StandSpot* spot = nullptr;
    std::vector<platform::Transform*> extraPoints;

protected:
    void DoAction() override;
};

class MoveHeroExtraTime : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    StandSpot* spot = nullptr;
    std::vector<platform::Transform*> extraPoints;
    float time = 0;

protected:
    void DoAction() override;
};

// The hero follows `parent` from now on; no parent makes it a root of the scene again.
class SetHeroParent : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    platform::Transform* parent = nullptr;

protected:
    void DoAction() override;
};

// Blocks (true) or releases (false) the player and the heads-up buttons.
class SetIsAnimating : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    bool isAnimating = false;

protected:
    void DoAction() override;
};

class SetPrevSpot : public ObjectAction {
public:
    StandSpot* spot = nullptr;
    StandSpot* prevSpot = nullptr;

protected:
    void DoAction() override;
};

class SetSpotPoint : public ObjectAction {
public:
    StandSpot* spot = nullptr;
    platform::Transform* point = nullptr;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
