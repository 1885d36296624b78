// The start screen's fades: in when the scene opens, out to the main menu, and out and back in
// without leaving (after the progress is reset). See loading_controller.h for the scheme.
#pragma once

#include "shell/loading_controller.h"

namespace hollowmere {

class StartLoadingController : public LoadingController {
public:
    void LoadMain();
    // Fades to black and back; the scene stays.
    void Restart();
};

}  // namespace hollowmere
