// Ending the level goes through the scene that plays the room: it records the completion,
// drops the level's save and photos and shows the complete panel. The chain ends here.
#include "core/level_actions.h"

#include "core/room_controller.h"
#include "core/room_host.h"
#include "core/sound_effects.h"
#include "core/sound_table.h"
#include "platform/app/vibration.h"
#include "platform/scene/registry.h"

namespace hollowmere {

void CompleteLevel::DoAction() {
    if (RoomHost* host = roomController->host) host->LevelCompleted(host->level());
}

void PlaySound::DoAction() {
    PlaySoundEffect(soundName);
    platform::Vibrate(buzz);
    NextAction();
}

REGISTER_COMPONENT(CompleteLevel, ObjectAction, FIELD(roomController).Required());
REGISTER_COMPONENT(PlaySound, ObjectAction, FIELD(soundName).Check(KnownSound),
                   FIELD(buzz).Range(0, PlaySound::kLongestBuzz));

}  // namespace hollowmere
