// The level checker over a folder of small broken levels, one per rule, and over the game's
// own assets, which must stay clean.
#include <gtest/gtest.h>

#include "core/level_check.h"

using hollowmere::CheckLevels;

// Runs CheckLevels over a folder and compares the returned lines: once with the exact list that
// the broken fixtures must give, once with an empty list for the game's assets. The first
// comparison covers the whole vector, so a missing, extra, reordered or reworded line fails it.
// Changing a message or a fixture therefore means changing the list as well.
TEST(LevelCheck, ReportsEveryProblemOfEveryFileOneLineEach) {
    const std::string root = std::string(HM_TEST_DATA_DIR) + "/check";
    const std::string rooms = root + "/Prefabs/Rooms/";
    // Adjacent literals without a comma join into one entry. Misspelt names such as "isOpne" and
    // "feildOfView" are part of the expected text, so correcting them here alone breaks the match.
    // Progress keys are checked both ways: restored but not saved, and saved but not restored.
    const std::vector<std::string> expected{
        rooms + "Items.json: object 'Room/Box', field 'ObtainItem.itemIds[1]': item 2 has no model in the room's "
                "itemModels (ids 0 to 0)",
        rooms + "Items.json: object 'Room/Recipe', field 'CombineRecipe.result': item 5 has no model in the room's "
                "itemModels (ids 0 to 0)",
        rooms + "Keys.json: object 'Room/Lock', field 'BoolChecker.boolCheckersStruct[2].key': bool key \"isOpne\" of "
                "'Room/Door' is read here, but no object defines it and no action sets it",
        rooms + "Keys.json: object 'Room/Lock', field 'IntChecker.intCheckersStruct[1].key': int key \"truns\" of "
                "'Room/Door' is read here, but no object defines it and no action sets it",
        rooms + "Progress.json: object 'Room/Loaders', field 'ProgressLoader.progressKey': progress key \"lidOpen\" is "
                "restored here, but no action saves it",
        rooms + "Progress.json: object 'Room/Drawer', field 'SaveGame.saveProgressStructs': progress key "
                "\"drawerOpened\" is saved here, but no loader restores it",
        rooms + "Sounds.json: object 'Room/Bell', field 'PlaySound.soundName': no sound 'Chime' in the sound table of "
                "Scenes/Boot Scene",
        rooms + "Spots.json: object 'Room/Shelf', field 'StandSpot': no action moves the hero to this stand spot and "
                "no spot goes back to it",
        root + "/Scenes/Broken.json: object 'Camera', field 'Camera.feildOfView': unknown field of Camera",
        root + "/Scenes/Broken.json: object 'Lamp', field 'DirectionalLight.intensity': 1e400 is out of range for float",
        root + "/Scenes/Broken.json: object 'Panel', field 'GameUIController.gameManager': required reference is not set",
    };
    EXPECT_EQ(CheckLevels(root), expected);
}

TEST(LevelCheck, TheGamesLevelFilesHaveNoProblem) {
    std::vector<std::string> problems = CheckLevels(HM_ASSETS_DIR);
    // Joined into one string so that a failure prints every problem at once, not merely that the
    // list was not empty.
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}
