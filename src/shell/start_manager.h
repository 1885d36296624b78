// The start screen's root: on its first frame it shows the start panel and fades the scene in;
// every frame it answers the back key: the reset confirmation back to the settings, the
// settings back to the start panel, and on the start panel the game quits at once.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class StartLoadingController;
class StartUIController;

class StartManager : public platform::Component {
public:
    StartUIController* startUIController = nullptr;
    StartLoadingController* startLoadingController = nullptr;

    void OnFirstFrame() override;
    void Update() override;

private:
    void AnswerBackKey();
};

}  // namespace hollowmere
