// The player's overall progress and the two sound switches, kept for every scene and stored as
// one compact JSON document under "HollowmereMain". The boot scene creates it and calls
// Prepare; from then on it is reached through `instance`. Every change is saved at once.
//
// Levels: 0 is the tutorial, 1-10 the basic pack, 11-20 the extra pack; progress and last
// levels are counted within a pack (level 13 is extra level 3). Numbers read back are held to
// their ranges (progress 0-10, last levels 1-10), and a member of the wrong type counts as
// missing, so a damaged document can never point the map outside its ten levels.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/json.h"

namespace hollowmere {

class SaveMainVariables : public platform::Component {
public:
    static SaveMainVariables* instance;

    static constexpr const char* SAVE_NAME = "HollowmereMain";
    static constexpr const char* DATA_IS_TUTORIAL_FINISHED = "isTutorialFinished";
    static constexpr const char* DATA_BASIC_PACK_PROGRESS = "basicPackProgress";
    static constexpr const char* DATA_EXTRA_PACK_PROGRESS = "extraPackProgress";
    static constexpr const char* DATA_LAST_BASIC_LEVEL = "lastBasicLevel";
    static constexpr const char* DATA_LAST_EXTRA_LEVEL = "lastExtraLevel";
    static constexpr const char* DATA_MUSIC_ON = "musicOn";
    static constexpr const char* DATA_SOUND_ON = "soundOn";

    static constexpr int kPackSize = 10;

    bool isTutorialFinished = false;
    int basicPackProgress = 0;  // highest basic level completed, 0 for none
    int extraPackProgress = 0;  // highest extra level completed (pack numbering), 0 for none
    int lastBasicLevel = 1;     // basic level last started or next to play
    int lastExtraLevel = 1;     // extra level (pack numbering) last started or next to play
    bool musicOn = true;
    bool soundOn = true;

    // Sets `instance`, survives scene loads, then Init.
    void Prepare();
    // Makes sure the key exists (empty until the first save), takes the defaults, then Load.
    void Init();
    void Load();
    void Save();

    void CompleteLevel(int level);
    void CompleteTutorial();
    void CompleteBasicLevel(int level);  // 1-10
    void CompleteExtraLevel(int level);  // 1-10, pack numbering
    // The level being entered: 1-20 records it as its pack's last level, anything else nothing.
    void SetLastLevel(int level);
    // Flip a switch and save; the music switch also turns the music on or off.
    void SetMusic();
    void SetSound();
    // Progress back to a fresh game (the switches stay), and every level's saved room removed.
    void ResetData();

    // The document as Save writes it.
    platform::Json Document() const;

    void OnDestroy() override;

private:
    void TakeDefaults();
    void Read(const platform::Json& document);
    void CompletePackLevel(int level, int& progress, int& lastLevel);
};

// Shown switches for scenes that run without the store (tools, tests of one scene): on.
bool MusicIsOn();
bool SoundIsOn();

}  // namespace hollowmere
