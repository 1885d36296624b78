// A room's data is checked where it loads: references a component cannot work without, item
// ids that must name one of the room's items and sound names that must be in the sound table.
#include <gtest/gtest.h>

#include "core/sound_table.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace {

// Feeds small JSON rooms to the scene loader and checks that each one loads or is refused with an
// exact message. Every row of the table pairs a document with the full text of the error it must
// raise, and the parameterised test runs once per row. Most documents come from Room(), which
// wraps a fragment in an otherwise complete room, so that one flaw stands alone. The plain tests
// at the end cover data that must be accepted and the exit status of a failed load. Each test has
// a live Runtime before it loads anything.
struct BrokenRoom {
    const char* name;
    std::string text;
    std::string message;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside BrokenRoom;
// without it a failing case would print the struct as raw bytes.
void PrintTo(const BrokenRoom& room, std::ostream* os) { *os << room.name; }

// A room of two spots and two item models; `extra` goes among the room's children.
std::string Room(const std::string& roomFields, const std::string& extra) {
    // Both arguments are spliced in as raw JSON. `roomFields` follows a comma, so it must hold at
    // least one field and no outer commas; `extra` follows the Hook object, so it is either empty
    // or starts with a comma.
    return R"({"objects": [{"name": "Room", "id": "room", "components": [{"type": "RoomController", )" + roomFields +
           R"(}], "children": [
        {"name": "Spot", "id": "spot", "components": [{"type": "StandSpot", "roomController": "room", "point": "spot"}]},
        {"name": "Stick", "id": "stick", "components": [{"type": "ItemPreview"}]},
        {"name": "Hook", "id": "hook", "components": [{"type": "ItemPreview"}]})" +
           extra + "]}]}";
}

// List position is the item id: stick is 0 and hook is 1, hence "ids 0 to 1" in the messages. Keep
// this above the table, whose initialiser reads it.
const std::string kRoomFields = R"("startingSpot": "spot", "itemModels": ["stick", "hook"])";

// Indexes in the messages count from zero: in [1, 99] the first id is valid, so the error names
// itemIds[1]. The prefab row expects the prefab's own path instead of r.json, as the unset field
// lies in that file.
const BrokenRoom kBrokenRooms[] = {
    {"RoomWithoutStartingSpot", Room(R"("itemModels": ["stick"])", ""),
     "r.json: object 'Room', field 'RoomController.startingSpot': required reference is not set"},
    {"SpotWithoutPoint",
     Room(kRoomFields, R"(, {"name": "Far", "components": [{"type": "StandSpot", "roomController": "room"}]})"),
     "r.json: object 'Room/Far', field 'StandSpot.point': required reference is not set"},
    {"SpotWithoutRoom", Room(kRoomFields, R"(, {"name": "Far", "id": "far", "components": [{"type": "StandSpot", "point": "far"}]})"),
     "r.json: object 'Room/Far', field 'StandSpot.roomController': required reference is not set"},
    {"ItemModelWithoutPreview", Room(R"("startingSpot": "spot", "itemModels": ["stick", "spot"])", ""),
     "r.json: object 'Room', field 'RoomController.itemModels[1]': the item model 'Spot' carries no ItemPreview"},
    {"PanelWithoutGameManager", R"({"objects": [{"prefab": "Prefabs/Inventory/Item Preview"}]})",
     std::string(HM_ASSETS_DIR) + "/Prefabs/Inventory/Item Preview.json: object 'Item Preview', "
                                  "field 'GameItemPreviewController.gameManager': required reference is not set"},
    {"ObtainedItemBeyondTheRoomsItems",
     Room(kRoomFields, R"(, {"name": "Box", "components": [{"type": "ObtainItem", "roomController": "room", "itemIds": [1, 99]}]})"),
     "r.json: object 'Room/Box', field 'ObtainItem.itemIds[1]': item 99 has no model in the room's itemModels (ids 0 to 1)"},
    {"NegativeItemInARecipe",
     Room(kRoomFields, R"(, {"name": "Recipe", "components": [{"type": "CombineRecipe", "item1": 0, "item2": -7, "result": 1}]})"),
     "r.json: object 'Room/Recipe', field 'CombineRecipe.item2': item -7 has no model in the room's itemModels (ids 0 to 1)"},
    {"NoItemIsNoItemToHold",
     Room(kRoomFields, R"(, {"name": "Check", "components": [{"type": "InventoryChecker", "roomController": "room", "itemId": -1}]})"),
     "r.json: object 'Room/Check', field 'InventoryChecker.itemId': item -1 has no model in the room's itemModels (ids 0 to 1)"},
    {"ActionWithoutItsRoom",
     Room(kRoomFields, R"(, {"name": "Box", "components": [{"type": "ObtainItem", "itemIds": [1]}]})"),
     "r.json: object 'Room/Box', field 'ObtainItem.roomController': required reference is not set"},
    {"PlayedSoundNotInTheSoundTable",
     Room(kRoomFields, R"(, {"name": "Bell", "components": [{"type": "PlaySound", "soundName": "MetalClik"}]})"),
     "r.json: object 'Room/Bell', field 'PlaySound.soundName': no sound 'MetalClik' in the sound table of Scenes/Boot Scene"},
    {"NullStepInAChain",
     Room(kRoomFields, R"(, {"name": "Box", "components": [{"type": "RoomObject", "objectActions": [null]}]})"),
     "r.json: object 'Room/Box', field 'RoomObject.objectActions[0]': required reference is not set"},
};

class BrokenRoomData : public ::testing::TestWithParam<BrokenRoom> {
protected:
    // GoogleTest builds a new fixture for each row, so no row sees objects left by another.
    Runtime rt;
};

}  // namespace

TEST_P(BrokenRoomData, StopsTheLoadNamingTheField) {
    const BrokenRoom& room = GetParam();
    try {
        SceneFile::LoadDocument(SceneFile::ParseText(room.text, "r.json"), "r.json", nullptr);
        // Reached only when nothing was thrown; without it a flaw that loads unnoticed would pass.
        ADD_FAILURE() << "loaded without complaint";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), room.message);
    }
}

// The row's name becomes the end of the test's name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenRoomData, ::testing::ValuesIn(kBrokenRooms),
                         [](const ::testing::TestParamInfo<BrokenRoom>& info) { return std::string(info.param.name); });

// The item id -1 is accepted by EquippedChecker though InventoryChecker refuses it, and 0 and 1
// are both ends of the valid range.
TEST(RoomData, EmptyHandCheckAndEveryItemOfTheRoomLoad) {
    Runtime rt;
    std::string text = Room(kRoomFields, R"(,
        {"name": "Hand", "components": [{"type": "EquippedChecker", "roomController": "room", "itemId": -1}]},
        {"name": "Box", "components": [{"type": "ObtainItem", "roomController": "room", "itemIds": [0, 1]}]})");
    EXPECT_NO_THROW(SceneFile::LoadDocument(SceneFile::ParseText(text, "r.json"), "r.json", nullptr));
}

TEST(RoomData, EverySoundOfTheTableMayBePlayed) {
    Runtime rt;
    const std::vector<std::string>& names = hollowmere::GameSoundNames();
    // With an empty table the loop would add no bells and the test would pass without checking a
    // name.
    ASSERT_GT(names.size(), 5u) << "the boot scene's sound table was not read";
    std::string bells;
    for (const std::string& name : names)
        bells += R"(, {"name": "Bell", "components": [{"type": "PlaySound", "soundName": ")" + name + R"("}]})";
    EXPECT_NO_THROW(SceneFile::LoadDocument(SceneFile::ParseText(Room(kRoomFields, bells), "r.json"), "r.json", nullptr));
}

TEST(RoomData, MissingStartingSpotExitsWithStatusTwo) {
    // This style runs the test binary afresh for the child process instead of carrying on from a
    // bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, so the exit does not end the test run. The last argument is a
    // pattern searched for in the child's error output, not compared whole as in the table test.
    EXPECT_EXIT(
        {
            Runtime rt;
            try {
                SceneFile::LoadDocument(SceneFile::ParseText(Room(R"("itemModels": [])", ""), "r.json"), "r.json", nullptr);
            } catch (const ContentError& e) {
                ExitWithContentError(e);
            }
        },
        ::testing::ExitedWithCode(2), "r.json: object 'Room', field 'RoomController.startingSpot': required reference is not set");
}
