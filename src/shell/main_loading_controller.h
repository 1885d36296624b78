// The main menu's fades: in when the scene opens, out to the start screen, to the level map,
// or to the tutorial (loaded in the background). See loading_controller.h for the scheme.
#pragma once

#include "shell/loading_controller.h"

namespace hollowmere {

class MainLoadingController : public LoadingController {
public:
    void LoadStart();
    void LoadTutorial();
    void LoadMap();
};

}  // namespace hollowmere
