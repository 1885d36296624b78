// A teleporter that sends an item from a pad to one of its destinations: the item shrinks
// away in a burst, reappears at the destination's place and grows back while the hero walks
// over to watch. Each destination pad's int "value" is the teleporter number of the item
// standing on it, -1 when empty. One teleport runs at a time; the player is blocked while it
// runs, and the teleporter's own chain must release the hero at its end.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/math/math.h"
#include "platform/render/particles.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/transform.h"

namespace platform {
class Collider;
}  // namespace platform

namespace hollowmere {

class StandSpot;

struct TeleporterItemStruct {
    platform::Transform* itemParent = nullptr;  // moved to the destination
    platform::Transform* item = nullptr;        // the visible item under it, scaled
    platform::ParticleEmitter* dismissEffect = nullptr;
    platform::ParticleEmitter* chargeEffect = nullptr;
};
REGISTER_RECORD(TeleporterItemStruct, FIELD(itemParent).Required(), FIELD(item).Required(), FIELD(dismissEffect), FIELD(chargeEffect))

class Teleporter : public RoomObject {
public:

    std::vector<TeleporterItemStruct> teleporterItemStruct;  // by teleporter number
    std::vector<RoomObject*> teleporterPanels;               // by destination
    std::vector<platform::Transform*> itemPositions;         // by destination
    std::vector<StandSpot*> lookSpots;                       // by destination
    StandSpot* centerSpot = nullptr;
    std::vector<platform::Collider*> centerSpotColliders;  // on arrival: first off, second on, third off
    platform::Vec3 itemScale{1, 1, 1};
    float waitTime = 0.5f;  // runtime: the pause between the steps of a teleport, seconds

    bool isTeleporting() const { return teleporting_; }
    // Starts the teleport; refused (false) while one runs or for a number or destination the
    // teleporter does not have. With isInput the item appears at once, without the shrink.
    bool MoveItem(int item, int targetSpot, bool isInput);

    void OnClicked() override {}
    void OnDisable() override { teleporting_ = false; }

private:
    platform::Routine Teleport(int item, int targetSpot, bool isInput);
    void Arrive(const TeleporterItemStruct& entry, int item, int targetSpot);
    bool teleporting_ = false;
};

// Sends the item on `panel` to destination `targetSpot`. The pad is emptied before the item
// arrives, so a pad that is its own destination keeps it. An empty pad, or a teleport already
// under way, ends the chain.
class EnterTeleporter : public ObjectAction {
public:
    Teleporter* teleporter = nullptr;
    RoomObject* panel = nullptr;
    int targetSpot = 0;
    bool isInput = false;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
