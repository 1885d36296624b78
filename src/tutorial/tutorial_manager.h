// The root of the tutorial scene: on its first frame it prepares the room (which creates the
// tutorial's hero and starts step 1), the panels and, last, the fade in; then the music
// starts. Every frame it answers the back key with the tutorial's chain of priorities.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class TutorialCompleteController;
class TutorialController;
class TutorialInventoryController;
class TutorialItemObtainedController;
class TutorialItemPreviewController;
class TutorialLoadingController;
class TutorialPausedController;
class TutorialUIController;

class TutorialManager : public platform::Component {
public:
    TutorialController* tutorialController = nullptr;
    TutorialUIController* tutorialUIController = nullptr;
    TutorialPausedController* tutorialPausedController = nullptr;
    TutorialInventoryController* tutorialInventoryController = nullptr;
    TutorialItemPreviewController* tutorialItemPreviewController = nullptr;
    TutorialItemObtainedController* tutorialItemObtainedController = nullptr;
    TutorialCompleteController* tutorialCompleteController = nullptr;
    TutorialLoadingController* tutorialLoadingController = nullptr;

    void OnFirstFrame() override;
    void Update() override;

private:
    // The first rule that matches acts, and no other.
    void AnswerBackKey();
};

}  // namespace hollowmere
