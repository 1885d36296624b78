// Scene and prefab files: cross references, prefab copies, and bad data that stops the load.
#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace testscene {

enum class Mode { Soft, Loud };
// The names listed here are the spellings a file may use, and the ones the BadEnum message offers.
REGISTER_ENUM(Mode, Soft, Loud)

struct Pair {
    std::string key;
    int count = 0;
};
// Registering the record lets a Pair be read as a nested value, alone or in a list, with errors
// that name a path such as Linker.pairs[1].count.
REGISTER_RECORD(Pair, FIELD(key), FIELD(count))

class Linker : public Component {
public:
    // A reference to a component, while objects below refers to whole scene objects. The tests
    // need both, since the loader has to resolve an id to either kind.
    Linker* target = nullptr;
    std::vector<SceneObject*> objects;
    std::string label;
    Color colour;
    Mode mode = Mode::Soft;
    Pair pair;
    std::vector<Pair> pairs;
    Vec3 offset{0};
};

// A member can be set from a file only through its FIELD entry. Any other key stops the load, as
// 'targett' does in the tests below.
REGISTER_COMPONENT(Linker, Component, FIELD(target), FIELD(objects), FIELD(label), FIELD(colour), FIELD(mode),
                   FIELD(pair), FIELD(pairs), FIELD(offset));

}  // namespace testscene

using testscene::Linker;

namespace {

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are process-wide, so TearDown puts the normal ones back for later tests.
        // Clearing the cache keeps a document from an earlier test out of this one.
        Resources::SetRoots({std::string(HM_TEST_DATA_DIR) + "/scenes"});
        SceneFile::ClearCache();
    }
    void TearDown() override { Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR}); }
    Runtime rt;
};

}  // namespace

TEST_F(SceneFileTest, CrossReferencesResolveAfterAllObjectsExist) {
    rt.LoadSceneNow("Linked");
    SceneObject* room = rt.FindObject("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tag, "Room");
    EXPECT_NEAR(room->transform.localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(room->transform.localScale, Vec3(2));

    auto* roomLinker = room->GetComponent<Linker>();
    SceneObject* door = room->Find("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->activeSelf());
    // The two linkers point at each other, so no creation order could fill both references on the
    // way. They have to be set once both components exist.
    EXPECT_EQ(roomLinker->target, door->GetComponent<Linker>());
    EXPECT_EQ(door->GetComponent<Linker>()->target, roomLinker);
    // The list keeps the file's order and may include the object that owns it.
    EXPECT_EQ(roomLinker->objects, (std::vector<SceneObject*>{door, room}));
    EXPECT_EQ(roomLinker->colour, Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(roomLinker->mode, testscene::Mode::Loud);
    EXPECT_EQ(roomLinker->pair.key, "open");
    EXPECT_EQ(roomLinker->pair.count, 3);
    ASSERT_EQ(roomLinker->pairs.size(), 2u);
    EXPECT_EQ(roomLinker->pairs[1].count, 2);
    EXPECT_EQ(roomLinker->offset, Vec3(0.5f, 1, 2));
}

TEST_F(SceneFileTest, PrefabInstancesPointInsideThemselves) {
    SceneObject* a = rt.Instantiate("Prefabs/Lamp");
    SceneObject* b = rt.Instantiate("Prefabs/Lamp");
    ASSERT_TRUE(a && b);
    for (SceneObject* lamp : {a, b}) {
        SceneObject* bulb = lamp->Find("Bulb");
        ASSERT_NE(bulb, nullptr);
        EXPECT_EQ(lamp->GetComponent<Linker>()->target, bulb->GetComponent<Linker>());
        EXPECT_EQ(bulb->GetComponent<Linker>()->target, lamp->GetComponent<Linker>());
    }
    // Each instance resolves ids within its own copy. If the second reused the first one's
    // targets, both lamps would point at the same bulb.
    EXPECT_NE(a->GetComponent<Linker>()->target, b->GetComponent<Linker>()->target);
}

TEST_F(SceneFileTest, PrefabInsideASceneTakesTheOverrides) {
    rt.LoadSceneNow("Linked");
    SceneObject* lamp = rt.FindObject("Room")->Find("Lamp A");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetComponent<Linker>()->target->object().name, "Bulb");
}

TEST_F(SceneFileTest, OverridesSetFieldsInsideACopyWithTheOuterFilesReferences) {
    rt.LoadSceneNow("Linked");
    SceneObject* room = rt.FindObject("Room");
    SceneObject* lamp = room->Find("Lamp B");
    ASSERT_NE(lamp, nullptr);
    auto* bulb = lamp->Find("Bulb")->GetComponent<Linker>();
    // The field lies inside the prefab's copy but the reference names an object of the scene, so
    // ids in an override are looked up in the outer file.
    EXPECT_EQ(bulb->target, room->GetComponent<Linker>());
    EXPECT_EQ(bulb->label, "lit");
    EXPECT_EQ(lamp->GetComponent<Linker>()->objects, std::vector<SceneObject*>{room->Find("Door")});
    // The lamp's objects were overridden and its target was not, which shows that an override
    // replaces single fields and not the whole component.
    EXPECT_EQ(lamp->GetComponent<Linker>()->target, bulb) << "fields not overridden keep the prefab's values";
}

TEST_F(SceneFileTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    rt.LoadSceneNow("Linked");
    SceneObject* room = rt.FindObject("Room");
    SceneObject* lamp = room->Find("Lamp A");
    // Room lies outside the tree being cloned, while target points to the bulb inside it. One
    // component thus holds both kinds: the outer pointer must stay and the inner one must move to
    // the copy.
    lamp->GetComponent<Linker>()->objects = {room};
    SceneObject* copy = rt.Clone(*lamp);
    SceneObject* bulbCopy = copy->Find("Bulb");
    ASSERT_NE(bulbCopy, nullptr);
    EXPECT_EQ(copy->GetComponent<Linker>()->target, bulbCopy->GetComponent<Linker>());
    EXPECT_EQ(copy->GetComponent<Linker>()->objects, std::vector<SceneObject*>{room});
    EXPECT_EQ(copy->GetComponent<Linker>()->label, "lamp");
}

TEST_F(SceneFileTest, ReplacingTheSceneKeepsPersistentObjects) {
    SceneObject* keeper = rt.CreateObject("Keeper");
    rt.MarkPersistent(keeper);
    rt.LoadSceneNow("Linked");
    rt.LoadSceneNow("Linked");
    EXPECT_EQ(rt.FindObject("Keeper"), keeper);
    // The two roots are Keeper and one Room. If the second load had added to the first instead of
    // replacing it, there would be three.
    EXPECT_EQ(rt.RootObjects().size(), 2u);
}

TEST_F(SceneFileTest, BackgroundLoadLandsInALaterFrame) {
    auto load = rt.LoadSceneAsync("Linked");
    EXPECT_FALSE(load->isDone);
    int frames = 0;
    // The limit of ten frames turns a load that never finishes into a failed check instead of a
    // hang.
    while (!load->isDone && frames < 10) {
        rt.Frame();
        ++frames;
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_GE(frames, 2);
    EXPECT_NE(rt.FindObject("Room"), nullptr);
}

struct BadFile {
    const char* scene;
    const char* message;  // a regular expression matched against stderr
};

class BadLevelFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadLevelFile, StopsWithOneClearMessageAndNonZeroExit) {
    // In this style the child process runs the test binary afresh and repeats this test up to the
    // statement, so it does not inherit the state of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BadFile& bad = GetParam();
    // The roots and the runtime are set up inside the statement because it runs in the child, so
    // the parent's roots stay as they were.
    EXPECT_EXIT(
        {
            Resources::SetRoots({std::string(HM_TEST_DATA_DIR) + "/scenes"});
            Runtime rt;
            rt.LoadSceneNow(bad.scene);
        },
        ::testing::ExitedWithCode(2), bad.message);
}

// Each message gives the file, the object's path, the field's path and the reason. Brackets are
// escaped twice, once for C++ and once for the regular expression, and indexes count from 0, so
// pairs[1] is the second pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelFile,
    ::testing::Values(
        BadFile{"BadJson", "BadJson.json: not valid JSON"},
        BadFile{"UnknownType", "UnknownType.json: object 'Room/Door', field 'components\\[0\\]': unknown component type 'NoSuchThing'"},
        BadFile{"UnknownField", "UnknownField.json: object 'Room/Door', field 'Linker.targett': unknown field of Linker"},
        BadFile{"WrongKind", "WrongKind.json: object 'Room/Door', field 'Linker.pairs\\[1\\].count': expected int, got \"two\""},
        BadFile{"BadReference", "BadReference.json: object 'Room/Door', field 'Linker.target': no object or component with id 'nowhere'"},
        BadFile{"BadEnum", "BadEnum.json: object 'Room/Door', field 'Linker.mode': expected one of Soft, Loud"},
        BadFile{"BadOverride", "BadOverride.json: object 'Room/Lamp', field 'overrides\\[0\\].object': the prefab has no object 'Shade'"},
        BadFile{"Missing", "Missing.json: file not found"}));

TEST_F(SceneFileTest, FailedLoadLeavesNoObjectBehindNotEvenTheOneThatFailed) {
    SceneObject* holder = rt.CreateObject("Holder");
    // The failure comes late on purpose: Good is complete and Bad already has its first Linker
    // when 'targett' is met in the second. Cleaning up must cover a finished sibling as well as a
    // half-built object.
    Json doc = Json::parse(R"({"objects": [
        {"name": "Good", "components": [{"type": "Linker", "label": "fine"}]},
        {"name": "Bad", "components": [{"type": "Linker", "label": "half"}, {"type": "Linker", "targett": null}],
         "children": [{"name": "Never"}]}
    ]})");
    // Loading a document directly reports bad content as an exception, where LoadSceneNow in the
    // cases above ends the process with status 2.
    EXPECT_THROW(SceneFile::LoadDocument(doc, "broken", &holder->transform), ContentError);
    rt.Frame();
    EXPECT_EQ(holder->transform.childCount(), 0);
    EXPECT_EQ(rt.FindObject("Good"), nullptr);
    EXPECT_EQ(rt.FindObject("Bad"), nullptr);
    // Holder alone remains, so nothing was left elsewhere in the runtime either, not just under
    // the parent.
    EXPECT_EQ(rt.objects().size(), 1u);
}

TEST_F(SceneFileTest, CloneUnderTheOriginalCopiesTheTreeOnce) {
    rt.LoadSceneNow("Linked");
    SceneObject* lamp = rt.FindObject("Room")->Find("Lamp A");
    // Counted before cloning, because the copy becomes a child of the very object being copied.
    // Walking the children live would meet the copy and copy it again. With one child at the
    // start, the lamp must end with two and the copy with one.
    int childrenBefore = lamp->transform.childCount();
    SceneObject* copy = rt.Clone(*lamp, &lamp->transform);
    EXPECT_EQ(copy->transform.parent(), &lamp->transform);
    EXPECT_EQ(lamp->transform.childCount(), childrenBefore + 1);
    EXPECT_EQ(copy->transform.childCount(), childrenBefore);
    EXPECT_EQ(copy->GetComponent<Linker>()->target, copy->Find("Bulb")->GetComponent<Linker>());
}
