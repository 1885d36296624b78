// The progress document. Document() and Read() walk the same seven members in the same order;
// keep them side by side when one changes.
#include "persistence/save_main_variables.h"

#include "persistence/json_utils.h"
#include "persistence/save_level_variables.h"
#include "persistence/stored_document.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"
#include "shell/audio_manager.h"

namespace hollowmere {

// Keeps the player's progress in memory and mirrors it to one stored JSON document. Prepare must
// run first: it publishes `instance` and calls Init, which fills the fields. After that, the
// methods that change progress or a switch update the fields and call Save, which rewrites the
// whole document. Finished levels are routed by number to the tutorial or to a pack, and both
// packs share CompletePackLevel, which works on references to the chosen pack's own two fields.
SaveMainVariables* SaveMainVariables::instance = nullptr;

namespace {

// A member that is missing or not a true JSON boolean, such as 1 or "true", leaves the field as it
// was.
void ReadBool(const platform::Json& document, const char* key, bool& field) {
    auto member = document.find(key);
    if (member != document.end() && member->is_boolean()) field = member->get<bool>();
}

// A number outside the range is pulled to its nearer end, not dropped: a stored pack progress of
// 14 is read as 10, and a last level of 0 as 1.
void ReadInt(const platform::Json& document, const char* key, int& field, int lo, int hi) {
    auto member = document.find(key);
    if (member == document.end()) return;
    if (std::optional<int> value = IntWithin(*member, lo, hi)) field = *value;
}

}  // namespace

platform::Json SaveMainVariables::Document() const {
    platform::Json document = platform::Json::object();
    document[DATA_IS_TUTORIAL_FINISHED] = isTutorialFinished;
    document[DATA_BASIC_PACK_PROGRESS] = basicPackProgress;
    document[DATA_EXTRA_PACK_PROGRESS] = extraPackProgress;
    document[DATA_LAST_BASIC_LEVEL] = lastBasicLevel;
    document[DATA_LAST_EXTRA_LEVEL] = lastExtraLevel;
    document[DATA_MUSIC_ON] = musicOn;
    document[DATA_SOUND_ON] = soundOn;
    return document;
}

void SaveMainVariables::Read(const platform::Json& document) {
    ReadBool(document, DATA_IS_TUTORIAL_FINISHED, isTutorialFinished);
    ReadInt(document, DATA_BASIC_PACK_PROGRESS, basicPackProgress, 0, kPackSize);
    ReadInt(document, DATA_EXTRA_PACK_PROGRESS, extraPackProgress, 0, kPackSize);
    ReadInt(document, DATA_LAST_BASIC_LEVEL, lastBasicLevel, 1, kPackSize);
    ReadInt(document, DATA_LAST_EXTRA_LEVEL, lastExtraLevel, 1, kPackSize);
    ReadBool(document, DATA_MUSIC_ON, musicOn);
    ReadBool(document, DATA_SOUND_ON, soundOn);
}

void SaveMainVariables::Save() { platform::Store().Set(SAVE_NAME, JSONUtils::CompactText(Document())); }

// Text that is not a JSON object is kept aside; the defaults stand until the next save.
void SaveMainVariables::Load() {
    std::string text = platform::Store().Get(SAVE_NAME, "");
    // Empty text means nothing has been saved yet. Returning here keeps it from being parsed and
    // set aside as damaged.
    if (text.empty()) return;
    std::optional<platform::Json> document = ParseObject(text);
    if (!document) {
        KeepDamaged(SAVE_NAME, text, "the game starts with a fresh progress");
        return;
    }
    Read(*document);
}

void SaveMainVariables::Prepare() {
    instance = this;
    platform::Runtime::Get().MarkPersistent(&object());
    Init();
}

void SaveMainVariables::Init() {
    if (!platform::Store().Has(SAVE_NAME)) platform::Store().Set(SAVE_NAME, "");
    // Must precede Load, because Read overwrites only the members it finds usable. The rest, or
    // all of them when the document is missing or damaged, keep these values.
    TakeDefaults();
    Load();
}

void SaveMainVariables::TakeDefaults() {
    isTutorialFinished = false;
    basicPackProgress = 0;
    extraPackProgress = 0;
    lastBasicLevel = 1;
    lastExtraLevel = 1;
    musicOn = true;
    soundOn = true;
}

// --- progress ---

void SaveMainVariables::CompleteLevel(int level) {
    if (level == 0)
        CompleteTutorial();
    else if (level <= kPackSize)
        CompleteBasicLevel(level);
    else
        CompleteExtraLevel(level - kPackSize);
}

void SaveMainVariables::CompleteTutorial() {
    isTutorialFinished = true;
    Save();
}

void SaveMainVariables::CompleteBasicLevel(int level) { CompletePackLevel(level, basicPackProgress, lastBasicLevel); }
void SaveMainVariables::CompleteExtraLevel(int level) { CompletePackLevel(level, extraPackProgress, lastExtraLevel); }

// The map moves on to the next level; after a pack's last level it stays where it is.
void SaveMainVariables::CompletePackLevel(int level, int& progress, int& lastLevel) {
    // Progress never goes down. With progress 5, replaying level 3 leaves it at 5, moves lastLevel
    // to 4 and saves. Finishing level 10 keeps lastLevel and saves only if progress was below 10,
    // so replaying it writes nothing.
    bool raised = progress < level;
    if (raised) progress = level;
    if (level < kPackSize) {
        lastLevel = level + 1;
        Save();
    } else if (raised) {
        Save();
    }
}

void SaveMainVariables::SetLastLevel(int level) {
    if (level >= 1 && level <= kPackSize) {
        lastBasicLevel = level;
        Save();
    } else if (level > kPackSize && level <= 2 * kPackSize) {
        lastExtraLevel = level - kPackSize;
        Save();
    }
}

// --- switches ---

void SaveMainVariables::SetMusic() {
    // The switch is flipped and saved before the audio is told, so the choice is kept even when
    // there is no AudioManager.
    musicOn = !musicOn;
    Save();
    if (AudioManager* audio = AudioManager::instance) {
        if (musicOn)
            audio->TurnOnMusic();
        else
            audio->TurnOffMusic();
    }
}

void SaveMainVariables::SetSound() {
    // AudioManager is not called here; the new state shows through SoundIsOn().
    soundOn = !soundOn;
    Save();
}

void SaveMainVariables::ResetData() {
    // The fields are set one by one because TakeDefaults would also turn music and sound back on.
    isTutorialFinished = false;
    basicPackProgress = 0;
    extraPackProgress = 0;
    lastBasicLevel = 1;
    lastExtraLevel = 1;
    Save();
    // This also resets the level store's working state, so flags of a room in progress do not
    // outlive the progress they belong to.
    if (SaveLevelVariables::instance) SaveLevelVariables::instance->RemoveAllLevelsSavedData();
}

void SaveMainVariables::OnDestroy() {
    // A later component may have taken over `instance` in its own Prepare; that pointer must
    // survive this one's end.
    if (instance == this) instance = nullptr;
}

bool MusicIsOn() { return !SaveMainVariables::instance || SaveMainVariables::instance->musicOn; }
bool SoundIsOn() { return !SaveMainVariables::instance || SaveMainVariables::instance->soundOn; }

REGISTER_COMPONENT(SaveMainVariables, platform::Component);

}  // namespace hollowmere
