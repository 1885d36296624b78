// A device or action missing a reference it cannot work without stops the load of its file,
// naming the file, the object and the field, as every other broken level data does; the level
// checker reports every one of them in one run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/level_check.h"
#include "platform/scene/json.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace {

// One broken scene file and the text its load has to fail with. The text is searched for as a
// regular expression inside the exception's message, so a part of the message is enough, and
// square brackets in it must be escaped with a backslash to stand for themselves.
struct MissingReference {
    const char* file;
    const char* message;  // matched against stderr
};

class MissingDeviceReference : public ::testing::TestWithParam<MissingReference> {};

// Runs once for each file in the list below. A load that goes through reaches the failure line; a
// load that throws skips it and has its message compared.
TEST_P(MissingDeviceReference, StopsTheLoadNamingTheField) {
    const MissingReference& bad = GetParam();
    // The runtime is created before the load and lives until the case ends, so each file is loaded
    // into a new one.
    platform::Runtime rt;
    try {
        platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/devices/bad/" + bad.file, nullptr);
        ADD_FAILURE() << bad.file << " loaded";
    } catch (const std::exception& e) {
        // Unescaped dots in the pattern match any character, so this is a little looser than the
        // exact comparison used for the table further down.
        EXPECT_THAT(e.what(), ::testing::ContainsRegex(bad.message));
    }
}

// The cases get no name generator, so the runner numbers them from 0 in the order listed; adding
// one in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDeviceReference,
    ::testing::Values(
        MissingReference{"wheel_without_spot.json",
                         "wheel_without_spot.json: object 'Room/Valve', field 'Wheel.spot': required reference is not set"},
        MissingReference{"crank_without_target.json",
                         "crank_without_target.json: object 'Room/Winch', field 'Crank.targetControl': required "
                         "reference is not set when isControlMove or isControlRotate is set"},
        MissingReference{"key_without_lock.json",
                         "key_without_lock.json: object 'Keys/Key 4', field 'EnterFixedSizeCode.fixedSizeCodeLock': "
                         "required reference is not set"},
        MissingReference{"switch_without_rotators.json",
                         "switch_without_rotators.json: object 'Switches', field "
                         "'SetRotatorConstant.rotatorConstantStructs\\[1\\].rotatorConstant': required reference is not "
                         "set"}));

// One object under a room that has a stand spot and one item model (id 0).
struct BrokenDevice {
    // Spliced as text into the document built by RoomWith, so it may refer to the ids "room",
    // "spot" and "model" that exist there.
    const char* object;   // the object's JSON, named after its case
    // Compared as plain text, so brackets stay unescaped here. The file name is left out because
    // the two tests load the objects under different names and each puts its own in front.
    const char* problem;  // "object '...', field '...': what"
};

// A row must break one rule and be complete otherwise, because the single-object test compares the
// problem that stops the load. That is why rows about a later field still give roomController or
// spot. A null in an array tests a list entry, and the message then carries its index, as in
// objectActionsMin[0]. Where a rule has a condition, the row switches it on: Winch sets
// isControlMove and leaves controlPosition out, which then counts as 0. Odd Socket asks for item 7
// in a room with one model, so the valid ids run from 0 to 0.
const BrokenDevice kBrokenDevices[] = {
    {R"({"name": "Lever", "components": [{"type": "Lever", "spot": "spot"}]})",
     "object 'Room/Lever', field 'Lever.roomController': required reference is not set"},
    {R"({"name": "Lever End", "components": [{"type": "Lever", "roomController": "room", "spot": "spot", "objectActionsMin": [null]}]})",
     "object 'Room/Lever End', field 'Lever.objectActionsMin[0]': required reference is not set"},
    {R"({"name": "Winch", "components": [{"type": "Crank", "roomController": "room", "spot": "spot", "isControlMove": true, "targetControl": "spot"}]})",
     "object 'Room/Winch', field 'Crank.controlPosition': must not be 0 when isControlMove is set"},
    {R"({"name": "Turnstile", "components": [{"type": "Crank", "roomController": "room", "spot": "spot", "isControlRotate": true, "targetControl": "spot"}]})",
     "object 'Room/Turnstile', field 'Crank.controlRotation': must not be 0 when isControlRotate is set"},
    {R"({"name": "Picture Key", "components": [{"type": "ObjectSpriteButton", "roomController": "room", "spot": "spot"}]})",
     "object 'Room/Picture Key', field 'ObjectSpriteButton.objectSpriteResource': required reference is not set"},
    {R"({"name": "Hold Key", "components": [{"type": "SpriteHoldButton", "roomController": "room", "spot": "spot", "releaseActions": [null]}]})",
     "object 'Room/Hold Key', field 'SpriteHoldButton.releaseActions[0]': required reference is not set"},
    {R"({"name": "Bolt", "components": [{"type": "SlideSnap", "roomController": "room", "spot": "spot", "slideActions": [null]}]})",
     "object 'Room/Bolt', field 'SlideSnap.slideActions[0]': required reference is not set"},
    {R"({"name": "Step Display", "components": [{"type": "SpriteDisplayAction"}]})",
     "object 'Room/Step Display', field 'SpriteDisplayAction.spriteDisplay': required reference is not set"},
    {R"({"name": "Motor Check", "components": [{"type": "RotatorChecker"}]})",
     "object 'Room/Motor Check', field 'RotatorChecker.rotator': required reference is not set"},
    {R"({"name": "Fan Check", "components": [{"type": "RotatorDirChecker", "rotatorDirCheckersStruct": [{"isClockwise": true}]}]})",
     "object 'Room/Fan Check', field 'RotatorDirChecker.rotatorDirCheckersStruct[0].rotatorConstant': required reference is not set"},
    {R"({"name": "Motor Switch", "components": [{"type": "SetRotator", "rotatorStructs": [{"isActivated": true}]}]})",
     "object 'Room/Motor Switch', field 'SetRotator.rotatorStructs[0].rotator': required reference is not set"},
    {R"({"name": "Fan Reverse", "components": [{"type": "SwitchRotatorDir"}]})",
     "object 'Room/Fan Reverse', field 'SwitchRotatorDir.rotatorConstant': required reference is not set"},
    {R"({"name": "Symbol Key", "components": [{"type": "EnterUpDownSprite", "pos": 1}]})",
     "object 'Room/Symbol Key', field 'EnterUpDownSprite.upDownSpriteLock': required reference is not set"},
    {R"({"name": "Segment Key", "components": [{"type": "EnterLEDCode", "code": 2}]})",
     "object 'Room/Segment Key', field 'EnterLEDCode.ledCodeLock': required reference is not set"},
    {R"({"name": "Calculator", "components": [{"type": "Calculator", "displays": [null]}]})",
     "object 'Room/Calculator', field 'Calculator.displays[0]': required reference is not set"},
    {R"({"name": "Plus Key", "components": [{"type": "EnterCalculator", "operation": "ADD", "value": 1}]})",
     "object 'Room/Plus Key', field 'EnterCalculator.calculator': required reference is not set"},
    {R"({"name": "Fire", "components": [{"type": "CannonShoot", "bulletTemplates": ["spot"]}]})",
     "object 'Room/Fire', field 'CannonShoot.cannon': required reference is not set"},
    {R"({"name": "Empty Fire", "components": [{"type": "CannonShoot", "cannon": "spot", "bulletTemplates": [null]}]})",
     "object 'Room/Empty Fire', field 'CannonShoot.bulletTemplates[0]': required reference is not set"},
    {R"({"name": "Wheel Tile", "components": [{"type": "EnterCombinationSprite"}]})",
     "object 'Room/Wheel Tile', field 'EnterCombinationSprite.combinationSprite': required reference is not set"},
    {R"({"name": "Socket", "components": [{"type": "CombinationObject"}]})",
     "object 'Room/Socket', field 'CombinationObject.roomController': required reference is not set"},
    {R"({"name": "Odd Socket", "components": [{"type": "CombinationObject", "roomController": "room", "itemObjectsStruct": [{"item": 7, "itemObject": "spot"}]}]})",
     "object 'Room/Odd Socket', field 'CombinationObject.itemObjectsStruct[0].item': item 7 has no model in the room's itemModels (ids 0 to 0)"},
    {R"({"name": "Socket Hand", "components": [{"type": "CombinationObjectAction", "roomController": "room"}]})",
     "object 'Room/Socket Hand', field 'CombinationObjectAction.roomObject': required reference is not set"},
    {R"({"name": "Cipher", "components": [{"type": "Encryptor", "outputDisplays": [null]}]})",
     "object 'Room/Cipher', field 'Encryptor.outputDisplays[0]': required reference is not set"},
    {R"({"name": "Cipher Key", "components": [{"type": "EnterEncryptor", "code": 3}]})",
     "object 'Room/Cipher Key', field 'EnterEncryptor.encryptor': required reference is not set"},
    {R"({"name": "Solve", "components": [{"type": "SolveJigsaw", "jigsaws": [null]}]})",
     "object 'Room/Solve', field 'SolveJigsaw.jigsaws[0]': required reference is not set"},
    {R"({"name": "Magnet Switch", "components": [{"type": "SwitchMagnet"}]})",
     "object 'Room/Magnet Switch', field 'SwitchMagnet.magnet': required reference is not set"},
    {R"({"name": "Train Start", "components": [{"type": "ActivateMoverLoop", "moverLoops": [null]}]})",
     "object 'Room/Train Start', field 'ActivateMoverLoop.moverLoops[0]': required reference is not set"},
    {R"({"name": "Track", "components": [{"type": "SliderControl", "sliders": [null], "positions": [[0, 0, 0]]}]})",
     "object 'Room/Track', field 'SliderControl.sliders[0]': required reference is not set"},
    {R"({"name": "Track Key", "components": [{"type": "MoveSliderControl", "slider": 0}]})",
     "object 'Room/Track Key', field 'MoveSliderControl.sliderControl': required reference is not set"},
    {R"({"name": "Teleporter", "components": [{"type": "Teleporter", "roomController": "room", "lookSpots": [null]}]})",
     "object 'Room/Teleporter', field 'Teleporter.lookSpots[0]': required reference is not set"},
    {R"({"name": "Teleporter Items", "components": [{"type": "Teleporter", "roomController": "room", "teleporterItemStruct": [{"itemParent": "spot"}]}]})",
     "object 'Room/Teleporter Items', field 'Teleporter.teleporterItemStruct[0].item': required reference is not set"},
    {R"({"name": "Send", "components": [{"type": "EnterTeleporter", "targetSpot": 1}]})",
     "object 'Room/Send', field 'EnterTeleporter.teleporter': required reference is not set"},
    {R"({"name": "Scale", "components": [{"type": "WeighingScale", "roomController": "room"}]})",
     "object 'Room/Scale', field 'WeighingScale.leftTray': required reference is not set"},
    {R"({"name": "Tray Hand", "components": [{"type": "WeighingScaleAction", "roomController": "room"}]})",
     "object 'Room/Tray Hand', field 'WeighingScaleAction.roomObject': required reference is not set"},
    {R"({"name": "Reweigh", "components": [{"type": "UpdateWeighingScale"}]})",
     "object 'Room/Reweigh', field 'UpdateWeighingScale.weighingScale': required reference is not set"},
    {R"({"name": "Tutorial", "components": [{"type": "TutorialController", "startingSpot": "spot", "steps": [null]}]})",
     "object 'Room/Tutorial', field 'TutorialController.steps[0]': required reference is not set"},
    {R"({"name": "Loader", "components": [{"type": "RoomLoader", "spotLoaders": [null]}]})",
     "object 'Room/Loader', field 'RoomLoader.spotLoaders[0]': required reference is not set"},
    {R"({"name": "Hero", "components": [{"type": "Hero"}]})",
     "object 'Room/Hero', field 'Hero.camera': required reference is not set"},
    {R"({"name": "Lesson Check", "components": [{"type": "TutorialChecker", "progresses": [1]}]})",
     "object 'Room/Lesson Check', field 'TutorialChecker.tutorialController': required reference is not set"},
    {R"({"name": "Lesson", "components": [{"type": "Step4"}]})",
     "object 'Room/Lesson', field 'Step4.tutorialManager': required reference is not set"},
};

// Builds a scene document with one room: a controller, a stand spot and a single item model,
// followed by the given objects as further children. One model means that 0 is the only valid item
// id.
std::string RoomWith(const std::vector<std::string>& objects) {
    std::string children;
    // The separator comes first because the spot and the model are already in the list; with no
    // objects the text stays empty and the document is still valid JSON.
    for (const std::string& o : objects) children += ", " + o;
    // The tail closes, from the inside out, the children list, the room, the objects list and the
    // document.
    return R"({"objects": [{"id": "room", "name": "Room", "components": [{"type": "RoomController", "startingSpot": "spot", "itemModels": ["model"]}], "children": [{"id": "spot", "name": "Spot", "components": [{"type": "StandSpot", "roomController": "room", "point": "spot"}]}, {"id": "model", "name": "Model", "components": [{"type": "ItemPreview"}]})" +
           children + "]}]}";
}

TEST(DeclaredReferences, EachMissingOneStopsTheLoadNamingObjectAndField) {
    // A load stops at its first problem, so each object gets a room of its own; in a shared room
    // one broken object would hide the others.
    for (const BrokenDevice& bad : kBrokenDevices) {
        SCOPED_TRACE(bad.object);
        platform::Runtime rt;
        try {
            // The document is built in memory, and "broken.json" serves as the name that opens the
            // message.
            platform::SceneFile::LoadDocument(platform::Json::parse(RoomWith({bad.object})), "broken.json", nullptr);
            ADD_FAILURE() << "loaded";
        } catch (const platform::ContentError& error) {
            // The whole message must match, with nothing before or after it. The handler takes
            // ContentError, so an unrelated exception type leaves the loop and fails the test
            // without trying the remaining rows.
            EXPECT_EQ(std::string(error.what()), std::string("broken.json: ") + bad.problem);
        }
    }
}

// All the broken objects go into one file, the opposite of the test above: the checker has to
// carry on past each problem instead of stopping at the first, and its list has to hold them all.
TEST(DeclaredReferences, TheLevelCheckerReportsEveryOneInOneRun) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("hm-declared-references-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Prefabs");
    std::vector<std::string> objects;
    for (const BrokenDevice& bad : kBrokenDevices) objects.push_back(bad.object);
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file. A named stream still open at the next step could leave part of the text unwritten
    // when the checker reads it.
    std::ofstream(dir / "Prefabs" / "Broken Devices.json") << RoomWith(objects);

    const std::vector<std::string> problems = hollowmere::CheckLevels(dir.string());
    // The problems are already held as strings, so the directory can go before the comparisons; a
    // failed expectation then leaves no files behind.
    fs::remove_all(dir);
    // The checker is given the root directory and reports the path of the file below it, so the
    // prefix is put together the same way.
    const std::string file = dir.string() + "/Prefabs/Broken Devices.json: ";
    // Contains looks for an entry equal to the whole text and lets further problems pass. A
    // missing one does not end the loop, so a single run names each row that was not reported.
    for (const BrokenDevice& bad : kBrokenDevices) EXPECT_THAT(problems, ::testing::Contains(file + bad.problem));
}

}  // namespace
