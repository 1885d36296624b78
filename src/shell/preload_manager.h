// The boot scene's manager. Created, it asks for 60 frames a second; on its first frame it
// prepares the progress store, the level save store and the audio manager, in that order (the
// audio manager reads the music switch), and opens the front of the game. The three survive
// every scene change; the boot scene and this manager do not.
#pragma once

#include "platform/scene/component.h"

namespace hollowmere {

class AudioManager;
class SaveLevelVariables;
class SaveMainVariables;

class PreloadManager : public platform::Component {
public:
    static constexpr int kFrameRate = 60;

    SaveMainVariables* saveMainVariables = nullptr;
    SaveLevelVariables* saveLevelVariables = nullptr;
    AudioManager* audioManager = nullptr;

    // Set before the boot (a level named on the command line, tests): the boot goes straight
    // to "Game Scene" with GameManager's level and isLoad as they are.
    static bool straightToLevel;

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace hollowmere
