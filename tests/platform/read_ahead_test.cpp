// Reading ahead: a scene's files, the prefabs it places and the models they name are read on
// a thread and handed to the caches, so the load finds them there; a file that cannot be read
// is left for the load, which reports it as it always does.
#include "platform/app/read_ahead.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A scene placing a lamp prefab, which places a stick prefab showing a mesh of a model file;
// all in a folder of the test's own.
class ReadAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hollowmere-read-ahead-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Scenes");
        fs::create_directories(dir / "Prefabs");
        fs::create_directories(dir / "Models");
        fs::copy_file(std::string(HM_ASSETS_DIR) + "/Models/Items.glb", dir / "Models" / "Kit.glb");
        Write("Scenes/Ahead.json", R"({"objects": [{"prefab": "Prefabs/Lamp", "name": "Lamp"}]})");
        Write("Prefabs/Lamp.json", R"({"objects": [{"name": "Lamp", "children": [{"prefab": "Prefabs/Stick"}]}]})");
        Write("Prefabs/Stick.json", R"({"objects": [{"name": "Stick", "components": [
            {"type": "ModelRenderer", "model": "Models/Kit", "mesh": "Wooden Stick"}]}]})");
        Resources::SetRoots({dir.string()});
        SceneFile::ClearCache();
        ForgetModels();
    }
    void TearDown() override {
        Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR});
        SceneFile::ClearCache();
        ForgetModels();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
    std::string Path(const std::string& relative) const { return (dir / relative).string(); }

    fs::path dir;
    Runtime rt;
};

TEST_F(ReadAheadTest, TheLoadFindsTheScenePrefabsAndModelsAlreadyRead) {
    ReadAhead ahead;
    ahead.Start({Resources::ScenePath("Ahead")});
    ahead.Take();
    EXPECT_THAT(ahead.taken(), ::testing::UnorderedElementsAre(Resources::ScenePath("Ahead"),
                                                               Resources::PrefabPath("Prefabs/Lamp"),
                                                               Resources::PrefabPath("Prefabs/Stick"), "Models/Kit"));
    fs::remove_all(dir);  // whatever the load needs now comes from the caches
    SceneFile::LoadObjects(Resources::ScenePath("Ahead"), nullptr);
    SceneObject* stick = rt.FindObject("Stick");
    ASSERT_NE(stick, nullptr);
    ModelRenderer* renderer = stick->GetComponent<ModelRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->meshData(), nullptr) << "the mesh came from the model read ahead";
}

TEST_F(ReadAheadTest, WhatCannotBeReadIsLeftForTheLoadToReport) {
    Write("Prefabs/Stick.json", R"({"objects": [{"name": "Stick", "components": [)");  // cut short
    fs::remove(dir / "Models" / "Kit.glb");
    ReadAhead ahead;
    ahead.Start({Resources::ScenePath("Ahead"), Path("Prefabs/Nowhere.json")});
    ahead.Take();
    EXPECT_THAT(ahead.taken(), ::testing::UnorderedElementsAre(Resources::ScenePath("Ahead"),
                                                               Resources::PrefabPath("Prefabs/Lamp")));
    EXPECT_FALSE(SceneFile::IsCached(Resources::PrefabPath("Prefabs/Stick")));
    try {
        SceneFile::LoadObjects(Resources::ScenePath("Ahead"), nullptr);
        ADD_FAILURE() << "the broken prefab stops the load";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Stick.json: not valid JSON"));
    }
}

TEST_F(ReadAheadTest, AReadAheadNotTakenKeepsNothing) {
    {
        ReadAhead ahead;
        ahead.Start({Resources::ScenePath("Ahead")});
    }
    EXPECT_FALSE(SceneFile::IsCached(Resources::ScenePath("Ahead")));
    EXPECT_EQ(LoadModel("Models/Kit"), LoadModel("Models/Kit")) << "read once, by the load";
    ReadAhead idle;
    idle.Take();
    EXPECT_TRUE(idle.taken().empty()) << "taking what was never started gives nothing";
}

}  // namespace
}  // namespace platform
