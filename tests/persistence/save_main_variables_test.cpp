// The progress document: its exact text, the completion and last-level rules, the switches,
// the reset, and documents that are damaged or hold numbers out of range.
#include <gtest/gtest.h>

#include <string>

#include "persistence/stores_fixture.h"
#include "persistence/stored_document.h"

namespace hollowmere::testing {
namespace {

using Progress = StoresTest;

// Progress counts from 0 and the last levels from 1. The order of members is part of the expected
// text.
constexpr const char* kDefaults =
    R"({"isTutorialFinished":false,"basicPackProgress":0,"extraPackProgress":0,"lastBasicLevel":1,)"
    R"("lastExtraLevel":1,"musicOn":true,"soundOn":true})";

TEST_F(Progress, FreshInstallHoldsTheEmptyTextUntilTheFirstSaveWhichWritesTheDefaults) {
    Boot();
    EXPECT_EQ(SaveMainVariables::instance, main);
    // Stored answers "<missing>" for an absent key, so the empty string shows that the boot did
    // create the key.
    EXPECT_EQ(Stored("HollowmereMain"), "");
    main->Save();
    EXPECT_EQ(Stored("HollowmereMain"), kDefaults);
}

TEST_F(Progress, DocumentIsWrittenMemberByMemberAndReadBackTheSame) {
    Boot();
    main->isTutorialFinished = true;
    main->basicPackProgress = 4;
    main->extraPackProgress = 10;
    main->lastBasicLevel = 5;
    main->lastExtraLevel = 3;
    // The two switches get different values, so writing one in the place of the other would show.
    main->musicOn = false;
    main->soundOn = true;
    main->Save();
    EXPECT_EQ(Stored("HollowmereMain"),
              R"({"isTutorialFinished":true,"basicPackProgress":4,"extraPackProgress":10,"lastBasicLevel":5,)"
              R"("lastExtraLevel":3,"musicOn":false,"soundOn":true})");

    // Init reads the stored text again, which is how these tests tell a saved value from one that
    // is only in memory.
    main->Init();
    EXPECT_TRUE(main->isTutorialFinished);
    EXPECT_EQ(main->basicPackProgress, 4);
    EXPECT_EQ(main->extraPackProgress, 10);
    EXPECT_EQ(main->lastBasicLevel, 5);
    EXPECT_EQ(main->lastExtraLevel, 3);
    EXPECT_FALSE(main->musicOn);
    EXPECT_TRUE(main->soundOn);
}

TEST_F(Progress, CompletingLevelsRaisesProgressAndMovesTheMapOn) {
    Boot();
    // Progress rises to the completed level, 4, and the map moves to the next, 5. The replay of
    // level 2 below moves the map to 3 but leaves the progress at the higher 4.
    main->CompleteLevel(4);
    EXPECT_EQ(main->basicPackProgress, 4);
    EXPECT_EQ(main->lastBasicLevel, 5);
    main->CompleteLevel(2);
    EXPECT_EQ(main->basicPackProgress, 4) << "a replay never lowers the progress";
    EXPECT_EQ(main->lastBasicLevel, 3);

    // The replay left the map at 3, so it is put on 10 first; otherwise there would be no 10 for
    // it to stay on.
    main->SetLastLevel(10);
    main->CompleteLevel(10);
    EXPECT_EQ(main->basicPackProgress, 10);
    EXPECT_EQ(main->lastBasicLevel, 10) << "after the pack's last level the map stays";

    main->CompleteLevel(20);
    EXPECT_EQ(main->extraPackProgress, 10);
    // Level 13 is number 3 of the extra pack: the map moves on to 4, while the progress stays at
    // the 10 reached by level 20.
    main->CompleteLevel(13);
    EXPECT_EQ(main->extraPackProgress, 10);
    EXPECT_EQ(main->lastExtraLevel, 4);

    // The tutorial has no place in either pack and only sets its own flag.
    main->CompleteLevel(0);
    EXPECT_TRUE(main->isTutorialFinished);
    main->Init();
    EXPECT_EQ(main->basicPackProgress, 10) << "every completion is saved at once";
    EXPECT_EQ(main->extraPackProgress, 10);
    EXPECT_TRUE(main->isTutorialFinished);
}

TEST_F(Progress, ReplayingLevelTenAfterwardsSavesNothing) {
    Boot();
    main->CompleteLevel(10);
    // A marker that is never saved itself. Had the second completion written the document, Init
    // would read back 7; it reads 1, since the first completion of level 10 did not move the map.
    main->lastBasicLevel = 7;  // in memory only
    main->CompleteLevel(10);
    main->Init();
    EXPECT_EQ(main->lastBasicLevel, 1) << "no save ran the second time";
}

TEST_F(Progress, EnteringALevelRecordsItAsItsPacksLastLevel) {
    Boot();
    // Stored as the number within the pack, 15 - 10 = 5, and the basic pack's last level is left
    // alone.
    main->SetLastLevel(15);
    EXPECT_EQ(main->lastExtraLevel, 5);
    EXPECT_EQ(main->lastBasicLevel, 1);
    main->SetLastLevel(7);
    EXPECT_EQ(main->lastBasicLevel, 7);
    std::string before = Stored("HollowmereMain");
    // Makes memory differ from the stored text, so that any save by the next two calls would
    // change it.
    main->lastBasicLevel = 2;  // in memory only
    main->SetLastLevel(0);
    main->SetLastLevel(21);
    EXPECT_EQ(Stored("HollowmereMain"), before) << "the tutorial and unknown levels save nothing";
}

TEST_F(Progress, ResetKeepsTheSwitchesAndRemovesEveryLevelsRoom) {
    Boot();
    main->CompleteLevel(0);
    main->CompleteLevel(6);
    main->CompleteLevel(14);
    // Turns the sound off, away from its default, so a reset that restored the switches too would
    // be noticed.
    main->SetSound();
    // The first and last level of each pack, the ends where a loop over the levels would most
    // easily go wrong.
    for (const char* key : {"HollowmereBasic1", "HollowmereBasic10", "HollowmereExtra1", "HollowmereExtra10"})
        store().Set(key, "{}");
    // The reset saves by itself, as the stored text below shows without a call to Save, and it
    // removes the level documents as well.
    main->ResetData();
    EXPECT_FALSE(main->isTutorialFinished);
    EXPECT_EQ(main->basicPackProgress, 0);
    EXPECT_EQ(main->extraPackProgress, 0);
    EXPECT_EQ(main->lastBasicLevel, 1);
    EXPECT_EQ(main->lastExtraLevel, 1);
    EXPECT_TRUE(main->musicOn);
    EXPECT_FALSE(main->soundOn);
    EXPECT_EQ(Stored("HollowmereMain"),
              R"({"isTutorialFinished":false,"basicPackProgress":0,"extraPackProgress":0,"lastBasicLevel":1,)"
              R"("lastExtraLevel":1,"musicOn":true,"soundOn":false})");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(store().Has("HollowmereBasic" + std::to_string(n)));
        EXPECT_FALSE(store().Has("HollowmereExtra" + std::to_string(n)));
    }
}

TEST_F(Progress, SwitchesFlipAndAreSaved) {
    Boot();
    main->SetMusic();
    main->SetSound();
    // Reading back shows that each switch was saved by the call that flipped it.
    main->Init();
    EXPECT_FALSE(main->musicOn);
    EXPECT_FALSE(main->soundOn);
    // A second flip brings the music back on.
    main->SetMusic();
    main->Init();
    EXPECT_TRUE(main->musicOn);
}

// One stored text and the members expected after reading it; the numbers are the progress of each
// pack, then the last level of each.
struct StoredCase {
    const char* text;
    int basic, extra, lastBasic, lastExtra;
    bool music;
};

// Numbers are held to their ranges and wrong types count as missing, so the map never indexes
// its ten buttons out of range.
TEST_F(Progress, NumbersReadBackAreCheckedAndHeldToTheirRanges) {
    // Progress is held to 0 to 10 and a last level to 1 to 10, so 99 becomes 10, -5 becomes 0 and
    // a last level of 0 becomes 1. Fractions are cut: 4.9 gives 4. The huge values do not fit an
    // int and must be limited before they are narrowed to one.
    const StoredCase cases[] = {
        {R"({"basicPackProgress":4.9,"lastBasicLevel":3.2})", 4, 0, 3, 1, true},
        {R"({"basicPackProgress":99,"extraPackProgress":-5,"lastBasicLevel":0,"lastExtraLevel":99})", 10, 0, 1, 10, true},
        {R"({"basicPackProgress":1e300,"lastBasicLevel":-1e300})", 10, 0, 1, 1, true},
        {R"({"basicPackProgress":18446744073709551615,"lastExtraLevel":-9223372036854775808})", 10, 0, 1, 1, true},
        {R"({"basicPackProgress":"7","lastBasicLevel":true,"musicOn":0,"soundOn":"yes"})", 0, 0, 1, 1, true},
        {R"({"basicPackProgress":3,"unknown":[1,2],"musicOn":false})", 3, 0, 1, 1, false},
        {R"({"lastBasicLevel":null,"extraPackProgress":{}})", 0, 0, 1, 1, true},
    };
    Boot();
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.text);
        store().Set("HollowmereMain", c.text);
        // The same component reads every case, so Init must return to the defaults first. The last
        // case expects progress 0 and music on, right after one that left 3 and off.
        main->Init();
        EXPECT_EQ(main->basicPackProgress, c.basic);
        EXPECT_EQ(main->extraPackProgress, c.extra);
        EXPECT_EQ(main->lastBasicLevel, c.lastBasic);
        EXPECT_EQ(main->lastExtraLevel, c.lastExtra);
        EXPECT_EQ(main->musicOn, c.music);
    }
}

TEST_F(Progress, TextThatIsNotAnObjectStartsFreshAndIsKeptAside) {
    // The first text breaks off and the last is no JSON at all. The three between are valid JSON
    // but not objects, and are refused just the same.
    for (const char* text : {"{\"basicPackProgress\":", "[1,2,3]", "42", "\"text\"", "not json at all"}) {
        SCOPED_TRACE(text);
        // Set before Boot, because the boot is what reads the text and puts the copy aside.
        store().Set("HollowmereMain", text);
        Boot();
        EXPECT_EQ(main->basicPackProgress, 0);
        EXPECT_EQ(main->lastBasicLevel, 1);
        EXPECT_TRUE(main->musicOn);
        EXPECT_EQ(Stored(DamagedKey("HollowmereMain")), text);
        // The boot writes its empty text only when the key is missing, so a damaged document stays
        // where it was.
        EXPECT_EQ(Stored("HollowmereMain"), text) << "nothing is overwritten until the next save";
    }
}

}  // namespace
}  // namespace hollowmere::testing
