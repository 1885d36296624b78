// See start_loading_controller.h.
#include "shell/start_loading_controller.h"

#include "platform/scene/registry.h"
#include "shell/scene_names.h"

namespace hollowmere {

// Both methods choose only what follows the fade out; the fading itself is LoadingController's
// work.
void StartLoadingController::LoadMain() { FadeOutAndLoad(kMainScene); }
void StartLoadingController::Restart() { FadeOutAndIn(); }

REGISTER_COMPONENT(StartLoadingController, LoadingController);

}  // namespace hollowmere
