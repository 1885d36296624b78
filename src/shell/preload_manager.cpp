// See preload_manager.h.
#include "shell/preload_manager.h"

#include "core/game_manager.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "shell/audio_manager.h"
#include "shell/scene_names.h"

namespace hollowmere {

bool PreloadManager::straightToLevel = false;

// The three are prepared on the first frame; a boot scene without one cannot start the game.
void PreloadManager::OnCreate() { platform::Runtime::Get().clock().SetTargetFrameRate(kFrameRate); }

void PreloadManager::OnFirstFrame() {
    saveMainVariables->Prepare();
    saveLevelVariables->Prepare();
    audioManager->Prepare();
    platform::Runtime::Get().LoadScene(straightToLevel ? LevelScene(GameManager::level) : FrontScene());
}

REGISTER_COMPONENT(PreloadManager, platform::Component, FIELD(saveMainVariables).Required(),
                   FIELD(saveLevelVariables).Required(), FIELD(audioManager).Required());

}  // namespace hollowmere
