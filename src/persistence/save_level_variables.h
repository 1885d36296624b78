// The saved state of the level being played: the inventory, the index of the hero's place,
// named progress flags and named device values. It lives for the whole run (the boot scene
// creates it, `instance` reaches it) and writes one compact JSON document per level:
//   levels 1-10 under "HollowmereBasic" + n, levels 11-20 under "HollowmereExtra" + (n - 10);
//   {"items":["4","7"],"spot":2,"progress":{"drawerOpen":true},"combination":{"dial":3}}
// Item ids are stored as strings of decimal digits. Flags and values keep the order in which
// their keys were first set since the last reset. The tutorial (level 0) is never saved.
//
// A document that is not a JSON object, or whose items are not ids of the room's items, is
// treated as missing (the level starts fresh) and its text is kept under the key + ".damaged".
#pragma once

#include <string>
#include <vector>

#include "persistence/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/scene/json.h"

namespace hollowmere {

class GameManager;

class SaveLevelVariables : public platform::Component {
public:
    static SaveLevelVariables* instance;

    static constexpr const char* SAVE_NAME_BASIC = "HollowmereBasic";
    static constexpr const char* SAVE_NAME_EXTRA = "HollowmereExtra";
    static constexpr const char* DATA_ITEMS = "items";
    static constexpr const char* DATA_SPOT = "spot";
    static constexpr const char* DATA_PROGRESS = "progress";
    static constexpr const char* DATA_COMBINATION = "combination";

    int spot = 0;  // index into the room's spot loaders
    OrderedMap<bool> progress;
    OrderedMap<int> combination;

    // "HollowmereBasic3" for level 3, "HollowmereExtra3" for level 13; "" for the tutorial and
    // anything outside 1-20, which is never stored.
    static std::string KeyOf(int level);

    // Sets `instance`, survives scene loads, starts from the reset state.
    void Prepare();
    void Reset();
    // GameManager::level's document into this store and into the manager's inventory, which is
    // expected empty. Nothing happens for the tutorial or a level without a document.
    void Load(GameManager* gameManager);
    // The current state and the manager's inventory under GameManager::level's key.
    void Save(GameManager* gameManager);

    void SetSpot(int newSpot) { spot = newSpot; }
    void UpdateProgress(const std::string& key, bool value) { progress.Set(key, value); }
    void UpdateCombination(const std::string& key, int value) { combination.Set(key, value); }

    bool HasSaveData(int level) const;
    // The current level's document, then Reset.
    void RemoveSavedData();
    void RemoveLevelSavedData(int level);
    // Every level's document of both packs, then Reset.
    void RemoveAllLevelsSavedData();

    // The document Save writes for this inventory.
    platform::Json Document(const std::vector<int>& items) const;

    void OnDestroy() override;

private:
    // Spot, flags and values from a document whose items were found usable.
    void Read(const platform::Json& document);
    // The document's items if every one names an item of the room; false otherwise.
    static bool ReadItems(const platform::Json& document, int itemCount, std::vector<int>& items);
};

}  // namespace hollowmere
