// Broken level data of every kind stops the load with one line naming the file, the object
// and the field, and never crashes, hangs or corrupts memory on the way.
#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace levelfaults {

// Loads small level texts with one fault each and compares the resulting error, word for word,
// with the expected message. This component supplies fields with declared rules, required
// references and a number range, for the loader to enforce. Each row of the fault table becomes
// its own test, which loads the text, expects a ContentError and then checks that the runtime
// holds no objects. A separate death test covers a bad scene name, which ends the process instead
// of throwing.
class Needy : public Component {
public:
    Component* target = nullptr;
    std::vector<SceneObject*> targets;
    std::vector<int> counts;
};

// The names given here are the ones level files use and messages repeat, as in 'Needy.counts[1]'.
// The range applies to each list entry, so [3, 12] fails at index 1.
REGISTER_COMPONENT(Needy, Component, FIELD(target).Required(), FIELD(targets).Required(), FIELD(counts).Range(0, 9));

}  // namespace levelfaults

namespace {

// Must be defined above kFaults, whose messages are built from it; globals in one file are
// initialized from top to bottom.
const std::string kRoot = std::string(HM_TEST_DATA_DIR) + "/scenes";

struct Fault {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;     // the file's text
    std::string message;  // the whole message, exactly
};

// GoogleTest finds this overload by the argument's type and prints the short name in place of the
// whole struct.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

// Wraps the innermost text in depth objects named N, each the only child of the one before.
// Nested(1, "{}") gives one N holding one empty object.
std::string Nested(int depth, const std::string& innermost) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "{\"name\": \"N\", \"children\": [";
        close += "]}";
    }
    return "{\"objects\": [" + open + innermost + close + "]}";
}

// The path the loader reports for count nested N objects: NPath(3) is "N/N/N".
std::string NPath(int count) {
    std::string path;
    for (int i = 0; i < count; ++i) path += (i ? "/N" : "N");
    return path;
}

// 4294967296 is 2^32 and would become 0, a valid layer or count, if narrowed to 32 bits before the
// check. -1e308 fits a double but not a float. Faults inside a prefab name the prefab's own file,
// not t.json. Nested(70) opens 2 + 70 * 2 + 1 = 143 brackets, below the parser's limit of 200, so
// it reaches the object limit; there the 65th level is the first one refused.
const Fault kFaults[] = {
    {"RequiredReferenceMissing",
     R"({"objects": [{"name": "Room", "children": [{"name": "Door", "components": [{"type": "Needy", "targets": []}]}]}]})",
     "t.json: object 'Room/Door', field 'Needy.target': required reference is not set"},
    {"RequiredListEntryNull",
     R"({"objects": [{"name": "Room", "id": "room", "components": [{"type": "Needy", "id": "n", "target": "n", "targets": ["room", null]}]}]})",
     "t.json: object 'Room', field 'Needy.targets[1]': required reference is not set"},
    {"NumberOutsideItsDeclaredRange",
     R"({"objects": [{"name": "Room", "id": "room", "components": [{"type": "Needy", "target": "room", "counts": [3, 12]}]}]})",
     "t.json: object 'Room', field 'Needy.counts[1]': 12 is outside 0..9"},
    {"NumberBeyondADouble",
     R"({"objects": [{"name": "Room", "components": [{"type": "Linker", "offset": [0, 1e400, 0]}]}]})",
     "t.json: object 'Room', field 'Linker.offset[1]': 1e400 is out of range for float"},
    {"NumberBeyondAFloat",
     R"({"objects": [{"name": "Room", "components": [{"type": "Linker", "offset": [0, 0, -1e308]}]}]})",
     "t.json: object 'Room', field 'Linker.offset[2]': -1e+308 is out of range for float"},
    {"IntegerBeyondAnInt",
     R"({"objects": [{"name": "Room", "components": [{"type": "Linker", "pair": {"count": 4294967296}}]}]})",
     "t.json: object 'Room', field 'Linker.pair.count': 4294967296 is out of range for int"},
    {"IntegerBeyondEveryInteger",
     R"({"objects": [{"name": "Room", "components": [{"type": "Linker", "pairs": [{"count": -99999999999999999999999}]}]}]})",
     "t.json: object 'Room', field 'Linker.pairs[0].count': -1e+23 is out of range for int"},
    {"LayerOfTwoToThe32",
     R"({"objects": [{"name": "Room", "layer": 4294967296}]})",
     "t.json: object 'Room', field 'layer': 4294967296 is out of range for int"},
    {"LayerBeyondTheMask",
     R"({"objects": [{"name": "Room", "layer": 32}]})",
     "t.json: object 'Room', field 'layer': 32 is outside 0..31"},
    {"ListSetTwiceInOneCopysOverrides",
     R"({"objects": [{"name": "Room", "id": "room", "children": [{"prefab": "Prefabs/Lamp", "name": "Lamp",
         "overrides": [{"type": "Linker", "objects": ["room", "room"]}, {"type": "Linker", "objects": ["room"]}]}]}]})",
     "t.json: object 'Room/Lamp', field 'overrides[1].Linker.objects': set twice in this copy's overrides"},
    {"PrefabNameLeavingTheAssets",
     R"({"objects": [{"name": "Room", "children": [{"prefab": "Prefabs/../Scenes/Linked", "name": "Up"}]}]})",
     "t.json: object 'Room/Up', field 'prefab': prefab name 'Prefabs/../Scenes/Linked' leaves the assets folder"},
    {"PrefabPlacingItself",
     R"({"objects": [{"prefab": "Prefabs/Faults/Self", "name": "Outer"}]})",
     kRoot + "/Prefabs/Faults/Self.json: object 'Mirror/Inner Mirror', field 'prefab': prefab copies include each other: "
             "Prefabs/Faults/Self.json -> Prefabs/Faults/Self.json"},
    {"PrefabsPlacingEachOther",
     R"({"objects": [{"prefab": "Prefabs/Faults/Ping", "name": "Outer"}]})",
     kRoot + "/Prefabs/Faults/Pong.json: object 'Pong/Ping Copy', field 'prefab': prefab copies include each other: "
             "Prefabs/Faults/Ping.json -> Prefabs/Faults/Pong.json -> Prefabs/Faults/Ping.json"},
    {"TenThousandNestedChildren", Nested(10000, "{}"), "t.json: nested deeper than 200 levels"},
    {"ObjectsNestedTooDeep", Nested(70, "{}"),
     "t.json: object '" + NPath(65) + "': objects nested deeper than 64 levels"},
};

class LevelFault : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        // The prefab cases need the test data's own Prefabs folder in place of the game's assets.
        Resources::SetRoots({kRoot});
        // Makes each case read its prefabs afresh instead of reusing what an earlier test loaded.
        SceneFile::ClearCache();
    }
    // The roots are shared by the whole process, so the usual ones are put back for later tests.
    void TearDown() override { Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR}); }
    Runtime rt;
};

}  // namespace

TEST_P(LevelFault, StopsTheLoadWithItsExactMessageAndLeavesNothing) {
    const Fault& fault = GetParam();
    try {
        // Parsing and loading share the try block because the fault may surface in either step.
        // The second argument of ParseText is the file name that the messages begin with.
        SceneFile::LoadDocument(SceneFile::ParseText(fault.text, "t.json"), "t.json", nullptr);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test through GoogleTest.
        ADD_FAILURE() << "loaded without complaint";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), fault.message);
    }
    // Checking after a whole frame means that an object from the failed load fails the test if it
    // survives or turns up during that frame.
    rt.Frame();
    EXPECT_TRUE(rt.objects().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(LevelFaultExit, SceneNameLeavingTheAssetsExitsWithStatusTwo) {
    // Makes the child start the test binary anew and run just this test, instead of carrying on
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so its change of roots does not reach the other
    // tests and needs no undoing. The exit status must be 2, and the text is a regular expression
    // searched for in the child's stderr.
    EXPECT_EXIT(
        {
            Resources::SetRoots({kRoot});
            Runtime rt;
            rt.LoadSceneNow("../Prefabs/Lamp");
        },
        ::testing::ExitedWithCode(2), "level data error: scene name '../Prefabs/Lamp' leaves the assets folder");
}
