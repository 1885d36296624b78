// The level map's fades: in when the scene opens (the map's level buttons answer from its end
// on), out to the main menu, or out to the chosen level, loaded in the background. The level
// buttons stop answering as soon as an operation starts. See loading_controller.h.
#pragma once

#include "shell/loading_controller.h"

namespace hollowmere {

class MapManager;

class MapLoadingController : public LoadingController {
public:
    MapManager* mapManager = nullptr;

    void LoadMain();
    // "Game Scene" for GameManager's level and isLoad, which the map sets first.
    void LoadLevel();

protected:
    void FinishFadeIn() override;
    void BeforeFadeOut() override;

private:
    void SetAvailable(bool available);
};

}  // namespace hollowmere
