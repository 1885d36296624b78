// The level document. Document() and Read() walk the same four members in the same order;
// keep them side by side when one changes.
#include "persistence/save_level_variables.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "inventory/game_inventory_controller.h"
#include "persistence/json_utils.h"
#include "persistence/stored_document.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"

namespace hollowmere {

// Holds one level's state in memory and moves it to and from the key-value store as JSON text.
// Save gathers that state and the game manager's inventory through Document. Load goes the other
// way: it resets, parses, checks the items, and only then fills the inventory and the state. Both
// take their key from GameManager::level, which must be set first. SetSpot and the Update methods
// change memory only, so their changes last no longer than the working state unless Save follows.
SaveLevelVariables* SaveLevelVariables::instance = nullptr;

namespace {

constexpr int kPackSize = 10;
constexpr size_t kMaxIdDigits = 9;  // any id the room can hold, and no int overflow

std::vector<int>* InventoryOf(GameManager* gameManager) {
    GameInventoryController* inventory = gameManager ? gameManager->gameInventoryController : nullptr;
    return inventory ? &inventory->itemsObtained : nullptr;
}

// Ids index the room's pictures and its models; a room may leave one list to the other (the
// pictures drawn from the models, say).
int ItemCountOf(GameManager* gameManager) {
    RoomController* room = gameManager ? gameManager->roomController : nullptr;
    // Without a room the count is 0, so ReadItems refuses a document that lists any item, while an
    // empty list still passes.
    if (!room) return 0;
    size_t pictures = room->itemSprites.size(), models = room->itemModels.size();
    // A list left empty does not limit the count: 8 pictures and no models give 8. When both are
    // filled the shorter one decides, 8 and 6 giving 6, so an accepted id is a valid index into
    // both.
    if (pictures == 0 || models == 0) return static_cast<int>(std::max(pictures, models));
    return static_cast<int>(std::min(pictures, models));
}

// Decimal digits only: "4", "12"; not "", "-1", "4a" or " 4".
bool ParseItemId(const std::string& text, int& id) {
    if (text.empty() || text.size() > kMaxIdDigits) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // The checks above leave one to nine digits, at most 999999999, so stoi cannot throw. Leading
    // zeros pass: "07" gives 7.
    id = std::stoi(text);
    return true;
}

}  // namespace

std::string SaveLevelVariables::KeyOf(int level) {
    if (level >= 1 && level <= kPackSize) return SAVE_NAME_BASIC + std::to_string(level);
    if (level > kPackSize && level <= 2 * kPackSize) return SAVE_NAME_EXTRA + std::to_string(level - kPackSize);
    return "";
}

// --- the document ---

platform::Json SaveLevelVariables::Document(const std::vector<int>& items) const {
    platform::Json document = platform::Json::object();
    JSONUtils::AddCollectionToJSONString(items, DATA_ITEMS, document);
    document[DATA_SPOT] = spot;
    platform::Json& flags = document[DATA_PROGRESS] = platform::Json::object();
    for (const auto& [key, value] : progress) flags[key] = value;
    platform::Json& values = document[DATA_COMBINATION] = platform::Json::object();
    for (const auto& [key, value] : combination) values[key] = value;
    return document;
}

// The items come first, through ReadItems, since they decide whether the document is usable.
void SaveLevelVariables::Read(const platform::Json& document) {
    // A member that is absent or of the wrong type is skipped, which leaves the value from Reset
    // in place. One bad flag or number is dropped on its own and does not spoil its neighbours.
    if (auto member = document.find(DATA_SPOT); member != document.end())
        if (std::optional<int> value = IntWithin(*member)) spot = *value;
    if (auto member = document.find(DATA_PROGRESS); member != document.end() && member->is_object())
        for (auto flag = member->begin(); flag != member->end(); ++flag)
            if (flag->is_boolean()) progress.Set(flag.key(), flag->get<bool>());
    if (auto member = document.find(DATA_COMBINATION); member != document.end() && member->is_object())
        for (auto value = member->begin(); value != member->end(); ++value)
            if (std::optional<int> number = IntWithin(*value)) combination.Set(value.key(), *number);
}

bool SaveLevelVariables::ReadItems(const platform::Json& document, int itemCount, std::vector<int>& items) {
    auto member = document.find(DATA_ITEMS);
    // No items member means an empty inventory, not a damaged document; a member that is not an
    // array is refused.
    if (member == document.end()) return true;
    if (!member->is_array()) return false;
    // Ids are collected in a local list, so a bad element at the end leaves the caller's `items`
    // untouched.
    std::vector<int> read;
    for (const platform::Json& element : *member) {
        int id = -1;
        // With an itemCount of 6, "5" is accepted, while "6" or the bare number 5 refuses the
        // whole document. Repeated ids are kept.
        if (!element.is_string() || !ParseItemId(element.get<std::string>(), id) || id >= itemCount) return false;
        read.push_back(id);
    }
    items = std::move(read);
    return true;
}

void SaveLevelVariables::Save(GameManager* gameManager) {
    std::string key = KeyOf(GameManager::level);
    if (key.empty()) return;
    const std::vector<int>* items = InventoryOf(gameManager);
    // With no inventory to read, the document is still written, with an empty item list.
    platform::Store().Set(key, JSONUtils::CompactText(Document(items ? *items : std::vector<int>{})));
}

void SaveLevelVariables::Load(GameManager* gameManager) {
    // Comes before the early returns, so a level with no key or no document does not inherit the
    // flags and values of the level played before.
    Reset();
    std::string key = KeyOf(GameManager::level);
    if (key.empty()) return;
    std::string text = platform::Store().Get(key, "");
    if (text.empty()) return;
    std::optional<platform::Json> document = ParseObject(text);
    std::vector<int> items;
    // Both checks finish before anything is applied, so a refused document leaves the reset state
    // and the inventory as it was.
    if (!document || !ReadItems(*document, ItemCountOf(gameManager), items)) {
        KeepDamaged(key, text, "the level starts fresh");
        return;
    }
    // Ids are appended, so a second Load into the same inventory would list each of them twice.
    if (std::vector<int>* inventory = InventoryOf(gameManager))
        inventory->insert(inventory->end(), items.begin(), items.end());
    Read(*document);
}

// --- the working state and the stored keys ---

void SaveLevelVariables::Prepare() {
    instance = this;
    platform::Runtime::Get().MarkPersistent(&object());
    Reset();
}

void SaveLevelVariables::Reset() {
    spot = 0;
    progress.Clear();
    combination.Clear();
}

bool SaveLevelVariables::HasSaveData(int level) const {
    std::string key = KeyOf(level);
    return !key.empty() && platform::Store().Has(key);
}

void SaveLevelVariables::RemoveSavedData() { RemoveLevelSavedData(GameManager::level); }

// The working state is reset whichever level is named, even one that is not being played or has no
// stored document.
void SaveLevelVariables::RemoveLevelSavedData(int level) {
    std::string key = KeyOf(level);
    if (!key.empty() && platform::Store().Has(key)) platform::Store().Delete(key);
    Reset();
}

void SaveLevelVariables::RemoveAllLevelsSavedData() {
    for (int level = 1; level <= 2 * kPackSize; ++level) {
        // Levels 1 to 20 all have a key, so the empty-key check made elsewhere is not needed.
        std::string key = KeyOf(level);
        if (platform::Store().Has(key)) platform::Store().Delete(key);
    }
    Reset();
}

void SaveLevelVariables::OnDestroy() {
    // Only the component that `instance` points to clears it, so destroying an older one does not
    // cut off a newer one that has already run Prepare.
    if (instance == this) instance = nullptr;
}

REGISTER_COMPONENT(SaveLevelVariables, platform::Component);

}  // namespace hollowmere
