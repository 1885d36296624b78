// A continued room rebuilt from its level document, in the real game scene with a small test
// room (Room 15 of the test data, which stands in front of any real one): progress loaders run their true or false actions, device values come back
// and the items seated in them are placed, the hero goes to the saved spot (both ends of the
// spot list tested), the after-loaders see the restored values, and the save actions write
// what a later continue reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interactable.h"
#include "inventory/game_inventory_controller.h"
#include "persistence/room_loader.h"
#include "persistence/save_actions.h"
#include "persistence/save_level_variables.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_file.h"
#include "platform/storage/key_value_store.h"
#include "support/test_rooms.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {

// Notes, when the room settles, what the restore had left in two objects.
class RestoreWitness : public RoomObject {
public:
    // Both pointers are filled from the scene data under the field names registered below.
    RoomObject* socket = nullptr;
    RoomObject* lid = nullptr;
    // Static, so a test can read them without finding the witness in the scene. The value -99 is
    // one no socket here takes, which tells "never ran" from a restored value.
    static inline int socketSeen = -99;
    static inline bool lidSeen = false;
    void AfterLoad() override {
        // The values are copied at this moment, so later changes to the socket or the lid do not
        // alter what was seen.
        socketSeen = socket->intValues.at("value");
        lidSeen = lid->boolValues.at("open");
    }
};
REGISTER_COMPONENT(RestoreWitness, RoomObject, FIELD(socket), FIELD(lid));

namespace {

constexpr int kLevel = 15;
// Levels 11 to 20 are stored under their number in the extra pack: 15 - 10 = 5.
constexpr const char* kKey = "HollowmereExtra5";

using Items = std::vector<int>;

class RoomRestore : public ::testing::Test {
protected:
    // The fresh start of the fixture has settled the witness once already.
    RoomRestore() {
        // Members are built before this body runs, so the reset comes after the fixture's own
        // start and before the test.
        RestoreWitness::socketSeen = -99;
        RestoreWitness::lidSeen = false;
    }
    void Continue(const std::string& document) {
        // An empty document means "leave the store alone", which lets a test continue with no
        // saved text at all.
        if (!document.empty()) platform::Store().Set(kKey, document);
        game.Enter(kLevel, true);
    }
    // Looked up by name on each call, so no pointer is carried over from before an Enter.
    RoomObject* Object(const std::string& name) { return game.Get<RoomObject>(name); }
    // at() throws on a missing key, so a misspelt name fails the test and does not quietly add a
    // zero.
    int Value(const std::string& name) { return Object(name)->intValues.at("value"); }
    bool Flag(const std::string& name, const std::string& key) { return Object(name)->boolValues.at(key); }
    platform::SceneObject* Thing(const std::string& name) { return game.Find(name); }
    const Items& items() { return game.manager().gameInventoryController->itemsObtained; }

    // Declared before the game because members are built in this order: the test rooms must be in
    // front when the game loads level 15. They are also destroyed after it.
    TestRoomsFirst roots;
    Walkthrough game{kLevel};
};

TEST_F(RoomRestore, ContinueReplaysProgressValuesItemsAndTheSpotBeforeTheAfterLoaders) {
    // The spot is an index into the room's list of spot loaders, so 0 stands for Spot B and not
    // for the starting Spot A.
    Continue(R"({"items":["1","3"],"spot":0,"progress":{"lidOpen":true},"combination":{"socketA":2}})");
    EXPECT_EQ(items(), (Items{1, 3}));
    EXPECT_TRUE(Flag("Lid", "open"));
    // Stays false because a saved true runs the true actions alone.
    EXPECT_FALSE(Flag("Lid", "shut"));
    EXPECT_EQ(Value("Socket A"), 2);
    EXPECT_EQ(Value("Socket B"), 3) << "a value never saved keeps its authored one";
    // Two scene objects are listed for the one item, and both must end up under the socket.
    for (const char* gem : {"Gem A", "Gem A Glow"}) {
        SCOPED_TRACE(gem);
        platform::SceneObject* seated = Thing(std::string("Socket A/") + gem);
        ASSERT_NE(seated, nullptr) << "every entry for the item is seated under the device";
        EXPECT_TRUE(seated->activeSelf());
        // Seated means no offset and no turn relative to the socket, whatever place the object had
        // in the room before.
        EXPECT_EQ(seated->transform.localPosition, platform::Vec3(0));
        EXPECT_EQ(seated->transform.localRotation, platform::Quat(1, 0, 0, 0));
    }
    ASSERT_NE(Thing("Socket B/Gem B"), nullptr) << "the authored item id places its item too";
    EXPECT_TRUE(Flag("Recorder", "seated"));
    EXPECT_EQ(game.spot(), game.SpotNamed("Spot B"));
    EXPECT_TRUE(game.AtSpot());
    // The spot the hero stands on is switched off, while the one he left is on.
    EXPECT_FALSE(game.Find("Spot B")->activeSelf());
    EXPECT_TRUE(game.Find("Spot A")->activeSelf()) << "the start can be tapped again";
    EXPECT_TRUE(Flag("Recorder", "arrivedB"));
    EXPECT_TRUE(game.ButtonInteractable("Return Button")) << "the HUD follows the restored spot";
    // The loader switches itself off once used. After a fresh start it is still active, as
    // AFreshStartRunsNoLoader checks.
    EXPECT_FALSE(game.Find("Room Loader")->activeSelf());
    // Seeing 2 here, and not the authored value or -99, shows that the values were restored before
    // AfterLoad ran.
    EXPECT_EQ(RestoreWitness::socketSeen, 2);
    EXPECT_TRUE(RestoreWitness::lidSeen);
}

TEST_F(RoomRestore, ASavedFalseRunsOnlyTheFalseActions) {
    // A saved false differs from no entry: it sets "shut", whereas without a document neither flag
    // is set.
    Continue(R"({"progress":{"lidOpen":false}})");
    EXPECT_FALSE(Flag("Lid", "open"));
    EXPECT_TRUE(Flag("Lid", "shut"));
}

TEST_F(RoomRestore, SpotsOutsideTheLoadersListLeaveTheHeroAtTheStart) {
    // The list has two entries, so 0 and 1 are its ends, 2 is the first index past it and -1 the
    // one before it.
    const std::pair<int, const char*> cases[] = {{0, "Spot B"}, {1, "Spot C"}, {2, "Spot A"},
                                                 {3, "Spot A"}, {-1, "Spot A"}, {99, "Spot A"}};
    for (const auto& [spot, expected] : cases) {
        SCOPED_TRACE("spot " + std::to_string(spot));
        // The same game is entered again for each case, so a rejected index must also undo the
        // spot of the case before.
        Continue(R"({"spot":)" + std::to_string(spot) + "}");
        EXPECT_EQ(game.spot(), game.SpotNamed(expected));
        EXPECT_TRUE(game.AtSpot());
    }
}

TEST_F(RoomRestore, ContinuingWithoutADocumentRunsTheLoadersOnTheResetState) {
    platform::Store().Delete(kKey);
    Continue("");
    EXPECT_TRUE(Flag("Recorder", "seated"));
    // With no saved progress there is neither a true nor a false to act on, so both flags keep
    // their authored false.
    EXPECT_FALSE(Flag("Lid", "open"));
    EXPECT_FALSE(Flag("Lid", "shut"));
    EXPECT_EQ(game.spot(), game.SpotNamed("Spot B")) << "place 0 is the first spot loader";
    EXPECT_FALSE(Thing("Gem A")->activeSelf()) << "an empty socket shows no item";
    EXPECT_NE(Thing("Socket B/Gem B"), nullptr);
}

TEST_F(RoomRestore, AFreshStartRunsNoLoader) {
    // This document would change the items, the spot and the lid if it were read, so each check
    // below would notice.
    platform::Store().Set(kKey, R"({"items":["1"],"spot":1,"progress":{"lidOpen":true}})");
    game.Enter(kLevel, false);
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(Flag("Lid", "open"));
    EXPECT_FALSE(Flag("Recorder", "seated"));
    EXPECT_EQ(game.spot(), game.SpotNamed("Spot A"));
    EXPECT_TRUE(game.Find("Room Loader")->activeSelf());
}

TEST_F(RoomRestore, SaveActionsWriteWhatTheNextContinueReads) {
    game.manager().gameInventoryController->itemsObtained = {0, 2};
    // Get returns the first of the two SaveGame components; the second is reached through
    // GetComponents further down.
    game.Get<SaveGame>("Saver")->Execute();  // first SaveGame: the lid, spot kept
    // The combination is still empty because SaveGame does not collect device values; that is left
    // to SaveCombination.
    EXPECT_EQ(platform::Store().Get(kKey, ""), R"({"items":["0","2"],"spot":0,"progress":{"lidOpen":true},"combination":{}})");
    std::vector<SaveGame*> saves = game.Find("Saver")->GetComponents<SaveGame>();
    // This one stores spot 1. The first SaveGame then runs again and must leave that 1 in place.
    saves.at(1)->Execute();
    game.manager().gameInventoryController->itemsObtained.push_back(3);
    saves.at(0)->Execute();
    // Changed before SaveCombination runs, which reads the devices at that moment. Socket B is
    // untouched and is written with its authored 3.
    Object("Socket A")->intValues["value"] = 2;
    game.Get<SaveCombination>("Saver")->Execute();
    EXPECT_EQ(platform::Store().Get(kKey, ""),
              R"({"items":["0","2","3"],"spot":1,"progress":{"lidOpen":true},"combination":{"socketA":2,"socketB":3}})")
        << "a negative spotId keeps the saved place; each save writes the inventory of its moment";

    // Entering again rebuilds the room from the text just checked: spot 1 leads to Spot C, and
    // socket value 2 seats Gem A.
    game.Enter(kLevel, true);
    EXPECT_EQ(items(), (Items{0, 2, 3}));
    EXPECT_EQ(game.spot(), game.SpotNamed("Spot C"));
    EXPECT_NE(Thing("Socket A/Gem A"), nullptr);
    EXPECT_TRUE(Flag("Lid", "open"));
}

// Save and restore steps that name nothing stop the load with the field named.
TEST(RestoreData, StepsMissingWhatTheyWorkOnStopTheLoad) {
    struct Case {
        const char* components;
        const char* message;
    };
    // Each message names the component, the field and, inside a list, the index, so the faulty
    // entry can be found in the scene data.
    const Case cases[] = {
        {R"({"type": "SaveGame"})", "field 'SaveGame.roomController': required reference is not set"},
        {R"({"type": "SaveCombination", "roomController": "room", "saveCombinationStructs": [{"key": "dial", "roomObject": null}]})",
         "field 'SaveCombination.saveCombinationStructs[0].roomObject': required reference is not set"},
        {R"({"type": "CombinationLoader", "itemObjectsStruct": [{"item": 0, "itemObject": null}]})",
         "field 'CombinationLoader.itemObjectsStruct[0].itemObject': required reference is not set"},
        {R"({"type": "SpotLoader"})", "field 'SpotLoader.spot': required reference is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        platform::Runtime rt;
        // The room around the tested component has all its own references set, so the one left out
        // is the only thing that can stop the load. The component text is spliced in as the last
        // entry of the room's list.
        std::string document = std::string(R"({"objects": [{"name": "Room", "id": "roomObject", "components": [{"type": "RoomController", "id": "room", "startingSpot": "spot", "itemModels": ["coin"]}, {"type": "StandSpot", "id": "spot", "roomController": "room", "point": "roomObject"}, )") +
                               c.components + R"(], "children": [{"name": "Coin", "id": "coin", "components": [{"type": "ItemPreview"}]}]}]})";
        try {
            platform::SceneFile::LoadDocument(platform::Json::parse(document), "restore", nullptr);
            // Reached only if the load did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const platform::ContentError& error) {
            // Searches within the text, so the error may say more around the expected message.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace hollowmere::testing
