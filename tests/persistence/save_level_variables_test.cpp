// The level document: its keys, its exact text and the same state read back, the tutorial,
// the remove operations, and documents that are damaged or name items the room does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/stored_document.h"
#include "persistence/stores_fixture.h"

namespace hollowmere::testing {
namespace {

using LevelSave = StoresTest;
using Items = std::vector<int>;

TEST(LevelSaveKeys, BasicLevelsUseTheirNumberAndExtraLevelsTheirPackNumber) {
    // Level 13 gives 13 - 10 = 3 in the extra pack. Numbers outside 1 to 20, the tutorial's 0
    // among them, give an empty key.
    const std::pair<int, const char*> cases[] = {
        {1, "HollowmereBasic1"}, {3, "HollowmereBasic3"},  {10, "HollowmereBasic10"}, {11, "HollowmereExtra1"},
        {13, "HollowmereExtra3"}, {20, "HollowmereExtra10"}, {0, ""}, {-1, ""}, {21, ""},
    };
    for (const auto& [level, key] : cases) EXPECT_EQ(SaveLevelVariables::KeyOf(level), key) << "level " << level;
}

TEST_F(LevelSave, DocumentTextIsCompactAndInTheOrderKeysWereFirstSet) {
    Boot();
    // Save and Load take no level; they find their key through this static, which the fixture puts
    // back in TearDown.
    GameManager::level = 3;
    // The repeated 4 checks that the inventory is kept as a list in its own order. The ids are
    // written as strings, though they are numbers in memory.
    items() = {4, 7, 4};
    level->SetSpot(2);
    level->UpdateProgress("drawerOpen", true);
    level->UpdateProgress("boxOpen", false);
    level->UpdateCombination("wheel", 3);
    level->UpdateCombination("socket", -1);
    level->UpdateProgress("drawerOpen", false);  // keeps its place
    level->Save(manager);
    EXPECT_EQ(Stored("HollowmereBasic3"),
              R"({"items":["4","7","4"],"spot":2,"progress":{"drawerOpen":false,"boxOpen":false},)"
              R"("combination":{"wheel":3,"socket":-1}})");

    // Emptied by hand so that the ids checked next can come only from the stored text.
    items().clear();
    level->Load(manager);
    EXPECT_EQ(items(), (Items{4, 7, 4})) << "the same id twice comes back twice";
    EXPECT_EQ(level->spot, 2);
    // Stops the test on a wrong size, before begin() is dereferenced.
    ASSERT_EQ(level->progress.size(), 2u);
    EXPECT_EQ(level->progress.begin()->first, "drawerOpen");
    EXPECT_FALSE(*level->progress.Find("drawerOpen"));
    EXPECT_FALSE(*level->progress.Find("boxOpen"));
    EXPECT_EQ(*level->combination.Find("wheel"), 3);
    EXPECT_EQ(*level->combination.Find("socket"), -1);
}

TEST_F(LevelSave, AResetStateIsWrittenWithEmptyMembers) {
    Boot();
    GameManager::level = 11;
    level->Save(manager);
    // All four members are written even when they hold nothing.
    EXPECT_EQ(Stored("HollowmereExtra1"), R"({"items":[],"spot":0,"progress":{},"combination":{}})");
}

// A key with a quote or a backslash must not break the document around it.
TEST_F(LevelSave, KeysAreWrittenEscapedAndComeBackUnchanged) {
    Boot();
    GameManager::level = 20;
    // Holds a quote, a backslash and a line break, each of which JSON text must escape inside a
    // string.
    const std::string odd = "lid \"A\" \\ left\n";
    // The same key goes into both maps, which must not affect each other.
    level->UpdateProgress(odd, true);
    level->UpdateCombination(odd, 9);
    level->Save(manager);
    EXPECT_EQ(Stored("HollowmereExtra10"),
              R"({"items":[],"spot":0,"progress":{"lid \"A\" \\ left\n":true},"combination":{"lid \"A\" \\ left\n":9}})");
    level->Load(manager);
    // Find gives null for a missing key, so this is checked before the result is dereferenced.
    ASSERT_NE(level->progress.Find(odd), nullptr);
    EXPECT_TRUE(*level->progress.Find(odd));
    EXPECT_EQ(*level->combination.Find(odd), 9);
}

TEST_F(LevelSave, TheTutorialWritesNothingAndLoadsNothing) {
    Boot();
    // Level 0 has the empty key, so a save that ignored this would store its text under "".
    GameManager::level = 0;
    level->UpdateProgress("step", true);
    level->Save(manager);
    EXPECT_FALSE(store().Has("HollowmereBasic0"));
    EXPECT_FALSE(store().Has(""));
    EXPECT_FALSE(level->HasSaveData(0));
    // Nothing is read, yet the "step" entry disappears, because Load resets the state before it
    // looks for a document.
    level->Load(manager);
    EXPECT_TRUE(level->progress.empty());
}

TEST_F(LevelSave, MissingMembersKeepTheResetValues) {
    Boot();
    GameManager::level = 5;
    store().Set("HollowmereBasic5", R"({"items":["1"],"spot":3,"progress":{"a":true}})");
    // The document has no "combination", so this entry would survive if Load only overwrote the
    // members it found.
    level->UpdateCombination("stale", 1);
    level->Load(manager);
    EXPECT_EQ(items(), (Items{1}));
    EXPECT_EQ(level->spot, 3);
    EXPECT_TRUE(*level->progress.Find("a"));
    EXPECT_TRUE(level->combination.empty());

    // An empty object is a valid document: spot goes from 3 back to 0, and nothing from the load
    // before remains.
    store().Set("HollowmereBasic5", "{}");
    items().clear();
    level->Load(manager);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(level->spot, 0);
    EXPECT_TRUE(level->progress.empty());
}

TEST_F(LevelSave, OddMembersAreSkippedAndNumbersHeldToAnInt) {
    Boot();
    GameManager::level = 5;
    store().Set("HollowmereBasic5",
                R"({"spot":"two","progress":{"a":1,"b":true},"combination":{"x":2.7,"y":"3","z":1e12,"w":-1e12}})");
    // Each odd member is dropped by itself and its neighbours still load. Fractions are cut, so
    // 2.7 becomes 2, and 1e12 is held to the largest int.
    level->Load(manager);
    EXPECT_EQ(level->spot, 0);
    EXPECT_EQ(level->progress.size(), 1u);
    EXPECT_TRUE(*level->progress.Find("b"));
    EXPECT_EQ(*level->combination.Find("x"), 2);
    EXPECT_FALSE(level->combination.Contains("y"));
    EXPECT_EQ(*level->combination.Find("z"), INT_MAX);
    EXPECT_EQ(*level->combination.Find("w"), INT_MIN);
}

// Damaged text and items the room does not have: a fresh start, the text kept aside.
TEST_F(LevelSave, UnusableDocumentsStartFreshAndAreKeptAside) {
    // Item ids must be strings of digits in an array, below the fixture's eight items, so "7" is
    // the last one accepted and "8" is refused. One bad id rejects the whole document, its spot
    // and progress included.
    const char* documents[] = {
        R"({"items":["1","2"],"spot":)",
        R"(["1","2"])",
        R"("text")",
        R"({"items":["1","x"],"spot":1})",
        R"({"items":[1,2],"spot":1})",
        R"({"items":["-1"],"spot":1})",
        R"({"items":["8"],"spot":1})",
        R"({"items":["99999999999999999999"],"spot":1})",
        R"({"items":" 1","spot":1})",
        R"({"items":["01a"],"progress":{"a":true}})",
    };
    Boot();
    GameManager::level = 12;
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        store().Set("HollowmereExtra2", text);
        items().clear();
        // Leaves something in memory, so the checks prove that a refused document also clears the
        // old state.
        level->UpdateProgress("stale", true);
        level->Load(manager);
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(level->spot, 0);
        EXPECT_TRUE(level->progress.empty());
        // The copy must be the exact text of this case, so each refused document replaces the copy
        // made before it.
        EXPECT_EQ(Stored(DamagedKey("HollowmereExtra2")), text);
    }
}

TEST_F(LevelSave, ItemsWithinTheRoomsListsAreAccepted) {
    Boot();
    GameManager::level = 12;
    // Covers both ends of the range, 0 and 7. Leading zeros are allowed, so "007" is 7 again.
    store().Set("HollowmereExtra2", R"({"items":["0","7","007"]})");
    level->Load(manager);
    EXPECT_EQ(items(), (Items{0, 7, 7}));
    EXPECT_FALSE(store().Has(DamagedKey("HollowmereExtra2")));
}

TEST_F(LevelSave, RemovingDropsTheLevelsKeyOrEveryKeyAndResets) {
    Boot();
    // Fills all twenty level keys, so a removal that takes too much or too little shows.
    for (int n = 1; n <= 10; ++n) {
        store().Set("HollowmereBasic" + std::to_string(n), "{}");
        store().Set("HollowmereExtra" + std::to_string(n), "{}");
    }
    // Level 14 is the fourth of the extra pack, and RemoveSavedData works on this current level.
    GameManager::level = 14;
    level->UpdateProgress("a", true);
    level->SetSpot(3);
    EXPECT_TRUE(level->HasSaveData(14));
    level->RemoveSavedData();
    EXPECT_FALSE(level->HasSaveData(14));
    EXPECT_TRUE(level->HasSaveData(4)) << "basic 4 is another key";
    EXPECT_EQ(level->spot, 0);
    EXPECT_TRUE(level->progress.empty());

    level->UpdateCombination("b", 1);
    level->RemoveAllLevelsSavedData();
    // Levels 1 to 20 run through both packs, so each key set above is checked.
    for (int l = 1; l <= 20; ++l) EXPECT_FALSE(level->HasSaveData(l)) << "level " << l;
    EXPECT_TRUE(level->combination.empty());
}

}  // namespace
}  // namespace hollowmere::testing
