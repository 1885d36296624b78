// The teleport routine: shrink (1 s), pause, arrival, pause, grow (1 s), pause, then the
// teleporter's chain. Scales blend linearly with the frame time.
#include "devices/teleporter.h"

#include "core/easing.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::NextFrame;
using platform::Routine;
using platform::Time;
using platform::Vec3;
using platform::WaitSeconds;

namespace {

constexpr const char* kValue = "value";

// States are matched to colliders by index. Null entries and states past the end of the list are
// skipped, and colliders beyond the given states keep their setting.
void SetColliders(const std::vector<platform::Collider*>& colliders, std::initializer_list<bool> states) {
    size_t i = 0;
    for (bool on : states) {
        if (i < colliders.size() && colliders[i]) colliders[i]->enabled = on;
        ++i;
    }
}

}  // namespace

bool Teleporter::MoveItem(int item, int targetSpot, bool isInput) {
    if (teleporting_) return false;
    if (item < 0 || static_cast<size_t>(item) >= teleporterItemStruct.size()) return false;
    // The target indexes three parallel lists, so it must fit all of them. Every refusal comes
    // before the routine starts and changes nothing.
    if (targetSpot < 0 || static_cast<size_t>(targetSpot) >= teleporterPanels.size() ||
        static_cast<size_t>(targetSpot) >= itemPositions.size() || static_cast<size_t>(targetSpot) >= lookSpots.size())
        return false;
    StartRoutine(Teleport(item, targetSpot, isInput));
    return true;
}

Routine Teleporter::Teleport(int item, int targetSpot, bool isInput) {
    teleporting_ = true;
    // This reference is held across every wait, so `teleporterItemStruct` must not be resized
    // while a teleport runs.
    const TeleporterItemStruct& entry = teleporterItemStruct[static_cast<size_t>(item)];
    roomController->hero->SetIsAnimating(true);
    if (!isInput) {
        PlaySoundEffect("Teleport");
        if (entry.dismissEffect) entry.dismissEffect->Play();
        // `i` is both elapsed seconds and blend fraction, which makes the shrink last one second.
        // The last blend falls short of 1 (frames of 0.4 s give 0, 0.4, 0.8), so the exact end
        // scale is set after the loop.
        for (float i = 0; i < 1; i += Time::deltaTime()) {
            entry.item->localScale = BlendPosition(itemScale, Vec3(0), i);
            co_await NextFrame{};
        }
        entry.item->localScale = Vec3(0);
        co_await WaitSeconds{waitTime};
    }
    // The item has zero scale when it changes place. With `isInput` the shrink is skipped, and
    // Arrive itself sets the scale to zero.
    Arrive(entry, item, targetSpot);
    co_await WaitSeconds{waitTime};

    PlaySoundEffect("Teleport");
    if (entry.chargeEffect) entry.chargeEffect->Play();
    for (float i = 0; i < 1; i += Time::deltaTime()) {
        entry.item->localScale = BlendPosition(Vec3(0), itemScale, i);
        co_await NextFrame{};
    }
    entry.item->localScale = itemScale;
    co_await WaitSeconds{waitTime};
    // Cleared before the chain, so an action in it can start the next teleport; MoveItem would
    // refuse it otherwise.
    teleporting_ = false;
    NextAction();
}

void Teleporter::Arrive(const TeleporterItemStruct& entry, int item, int targetSpot) {
    const size_t to = static_cast<size_t>(targetSpot);
    // The parent carries the position and the item only the scale, so moving and scaling do not
    // disturb each other.
    entry.itemParent->SetPosition(itemPositions[to]->position());
    entry.item->localScale = Vec3(0);
    if (entry.dismissEffect) entry.dismissEffect->Stop();
    // Records which item stands at this panel; EnterTeleporter reads the number back to know what
    // to send.
    teleporterPanels[to]->intValues[kValue] = item;
    StandSpot* look = lookSpots[to];
    roomController->hero->Move(look, 5.0f);
    // The centre spot is optional. When set, it is turned towards the new look spot, which in turn
    // links back to it.
    if (centerSpot) {
        centerSpot->point->LookAt(look->point->position());
        look->prevSpot = centerSpot;
    }
    SetColliders(centerSpotColliders, {false, true, false});
}

void EnterTeleporter::DoAction() {
    auto it = panel->intValues.find(kValue);
    // A missing or negative "value" means that no item stands here; then nothing moves and the
    // chain does not run.
    if (it == panel->intValues.end() || it->second < 0 || teleporter->isTeleporting()) return;
    const int item = it->second;
    // Emptied before the call, so this -1 can't overwrite the index that Arrive writes, even if
    // the target is this same panel.
    it->second = -1;
    if (!teleporter->MoveItem(item, targetSpot, isInput)) {
        it->second = item;  // refused: the item stays where it stood
        return;
    }
    // This chain runs once the teleport has been started, without waiting for it to finish; the
    // teleporter's own chain follows at the end.
    NextAction();
}

REGISTER_COMPONENT(Teleporter, RoomObject, FIELD(roomController).Required(), FIELD(teleporterItemStruct),
                   FIELD(teleporterPanels).Required(), FIELD(itemPositions).Required(), FIELD(lookSpots).Required(),
                   FIELD(centerSpot), FIELD(centerSpotColliders), FIELD(itemScale), FIELD(waitTime));
REGISTER_COMPONENT(EnterTeleporter, ObjectAction, FIELD(teleporter).Required(), FIELD(panel).Required(),
                   FIELD(targetSpot), FIELD(isInput));

}  // namespace hollowmere
