// Models: every model the game's files name loads with its meshes and maps, meshes arrive in
// the game's frame facing outward, their triangles are read from the file when asked for, a
// renderer can size its collider to the mesh, and a file that is missing or broken, or a mesh
// name it lacks, stops the load naming file, object and field.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Every (model, mesh) pair named by a ModelRenderer in the game's scene and prefab files.
std::vector<std::pair<std::string, std::string>> NamedModels() {
    // Repeated pairs are kept, so a mesh named in several places is listed, and later checked,
    // several times.
    std::vector<std::pair<std::string, std::string>> named;
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            // A renderer without a model or mesh field is listed with an empty name instead of
            // being skipped, so the test that loads the pairs gets to see it.
            if (j.value("type", "") == "ModelRenderer") named.emplace_back(j.value("model", ""), j.value("mesh", ""));
            // The walk goes on into every member, so renderers are found however deeply children
            // or prefabs nest them.
            for (const auto& item : j.items()) walk(item.value());
        } else if (j.is_array()) {
            for (const Json& item : j) walk(item);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(HM_ASSETS_DIR))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            walk(Json::parse(in));
        }
    return named;
}

// An empty path means the mesh or material has no such map and counts as present. Other names are
// relative to Models and carry no extension, so both image types are tried.
bool MapExists(const std::string& path) { return path.empty() || !Resources::Find("Models/" + path, {".jpg", ".png"}).empty(); }

TEST(Models, EveryModelTheGameNamesLoadsWithItsMeshAndMaps) {
    auto named = NamedModels();
    // Without a minimum, a walk that found nothing would let the loop below pass without checking
    // a single model.
    ASSERT_GE(named.size(), 15u) << "Room 1 alone names more meshes than that";
    for (const auto& [file, meshName] : named) {
        ModelError error;
        const Model* model = LoadModel(file, &error);
        ASSERT_NE(model, nullptr) << error.message();
        const ModelMesh* mesh = model->FindMesh(meshName);
        ASSERT_NE(mesh, nullptr) << file << " has no mesh " << meshName;
        EXPECT_GT(mesh->triangleCount(), 0) << meshName;
        // Stays true only if every part's material is emissive; one part that does not glow clears
        // it for the whole mesh.
        bool glowsOnly = true;
        for (const ModelPart& part : mesh->parts)
            glowsOnly = glowsOnly && model->materials.at(static_cast<size_t>(part.material)).emissive > 0;
        // MapExists accepts empty names, so a mesh with no baked map at all has to be caught here.
        // Only a mesh that glows all over may go without.
        EXPECT_TRUE(!mesh->lightmap.empty() || !mesh->occlusionMap.empty() || glowsOnly)
            << meshName << " has neither baked light nor baked occlusion";
        EXPECT_TRUE(MapExists(mesh->lightmap)) << mesh->lightmap;
        EXPECT_TRUE(MapExists(mesh->occlusionMap)) << mesh->occlusionMap;
        for (const ModelPart& part : mesh->parts) {
            const ModelMaterial& m = model->materials.at(static_cast<size_t>(part.material));
            EXPECT_TRUE(MapExists(m.baseColorMap)) << meshName << ": " << m.baseColorMap;
            // Each part draws a slice of the mesh's shared index list. A part starting at 6 with 6
            // indices needs a list of at least 12.
            EXPECT_LE(part.firstIndex + part.indexCount, mesh->indexCount);
        }
    }
}

// The file is right-handed; in the game a floor still faces up and winds as the built-in
// meshes do (cross(b - a, c - a) out of the surface), and +z is still the way into the room.
TEST(Models, MeshesArriveInTheGameFrameFacingOutward) {
    const Model* room = LoadModel("Models/Room 1");
    ASSERT_NE(room, nullptr);
    const ModelMesh* shell = room->FindMesh("Study Shell");
    ASSERT_NE(shell, nullptr);
    int floorTriangles = 0;
    // The shared pointer keeps the triangles alive for the loop; the references below point into
    // it.
    std::shared_ptr<const MeshGeometry> geometry = room->Geometry(*shell);
    // Every three indices make one triangle, so t / 3 in the failure message is the triangle's
    // number.
    for (size_t t = 0; t < geometry->indices.size(); t += 3) {
        const ModelVertex& a = geometry->vertices[geometry->indices[t]];
        const ModelVertex& b = geometry->vertices[geometry->indices[t + 1]];
        const ModelVertex& c = geometry->vertices[geometry->indices[t + 2]];
        // Only triangles with all three corners at height 0 can be floor; walls that merely touch
        // the floor have a corner above it.
        if (std::abs(a.position.y) > 1e-4f || std::abs(b.position.y) > 1e-4f || std::abs(c.position.y) > 1e-4f) continue;
        // Leaves out faces lying at floor height whose normal does not point up, such as an
        // underside.
        if (a.normal.y < 0.9f) continue;
        ++floorTriangles;
        // With a at the origin, b at (0, 0, 1) and c at (1, 0, 0), the cross product is (0, 1, 0),
        // which is up. Swapping b and c would turn it down.
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(face.y, 0) << "floor triangle " << t / 3 << " winds the wrong way";
    }
    // The filters above may skip every triangle, and then no winding would have been checked.
    EXPECT_GT(floorTriangles, 0);
    // The door hangs from its hinge at the object's origin and reaches along +x; the shell's
    // far wall, where the door is, lies at +z.
    const ModelMesh* door = room->FindMesh("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_NEAR(door->bounds.min().x, 0.0f, 0.03f);
    EXPECT_NEAR(door->bounds.max().x, 1.0f, 0.03f);
    EXPECT_NEAR(shell->bounds.max().z, 4.1f, 0.05f);
    EXPECT_NEAR(shell->bounds.min().y, 0.0f, 1e-3f);
}

class ModelLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("hollowmere-models-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Models");
        std::ofstream(dir / "Models" / "Broken.glb") << "this is not a model";
        std::ifstream real(std::string(HM_ASSETS_DIR) + "/Models/Room 1.glb", std::ios::binary);
        // The first 200 bytes of a real model begin as a valid file does and then stop, which
        // tests a different failure from the plain text in Broken.glb.
        std::string head(200, '\0');
        real.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir / "Models" / "Cut Short.glb", std::ios::binary) << head;
        // Both roots are needed: the damaged files are in the temporary folder, while Room 1 comes
        // from the real assets.
        Resources::SetRoots({dir.string(), HM_ASSETS_DIR});
        // Loaded models are remembered between tests, so they are dropped whenever the roots
        // change; otherwise a name could still give a model found under the old roots.
        ForgetModels();
    }
    void TearDown() override {
        // The roots are shared by the whole test program, so they are put back for the tests that
        // follow.
        Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR});
        ForgetModels();
        // With an error code remove_all reports failure without throwing, so a failed cleanup does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Loads one object with a model renderer; the message of the load error, or "".
    std::string LoadProblem(const std::string& model, const std::string& mesh) {
        // The renderer sits on a child object so that the error has to give the full path, "Desk
        // Prop/Lamp", and not just the object's own name.
        Json doc = {{"objects",
                     {{{"name", "Desk Prop"},
                       {"children",
                        {{{"name", "Lamp"},
                          {"components", {{{"type", "ModelRenderer"}, {"model", model}, {"mesh", mesh}}}}}}}}}}};
        try {
            // Only a ContentError becomes a returned message. Any other exception leaves this
            // method and fails the test.
            SceneFile::LoadDocument(doc, "Props.json", nullptr);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir;
    Runtime rt;
};

TEST_F(ModelLoadTest, BadModelStopsTheLoadNamingFileObjectAndField) {
    using ::testing::HasSubstr;
    // The first two members go into the scene document. The other two are the component field the
    // error must name and the start of its explanation.
    struct Case {
        std::string model, mesh, field, what;
    };
    const std::vector<Case> cases = {
        {"Models/Nowhere", "Desk Lamp", "ModelRenderer.model", "Models/Nowhere.glb: no such model file"},
        {"Models/Broken", "Desk Lamp", "ModelRenderer.model", "Models/Broken.glb: not a readable glTF binary file"},
        {"Models/Cut Short", "Desk Lamp", "ModelRenderer.model", "Models/Cut Short.glb: not a readable glTF binary file"},
        {"Models/Room 1", "Desk Lump", "ModelRenderer.mesh", "Models/Room 1.glb has no mesh 'Desk Lump' (its meshes: "},
        {"", "Desk Lamp", "ModelRenderer.model", "no model file named"},
    };
    for (const Case& c : cases) {
        std::string message = LoadProblem(c.model, c.mesh);
        // A substring is enough because some messages go on, as the one that lists the meshes the
        // file does have.
        EXPECT_THAT(message, HasSubstr("Props.json: object 'Desk Prop/Lamp', field '" + c.field + "': " + c.what))
            << c.model << " / " << c.mesh;
    }
    // Objects are removed at the end of a frame, so one has to run before they are counted.
    rt.Frame();
    EXPECT_EQ(rt.objects().size(), 0u) << "a failed load leaves nothing behind";
    // After all the failures a correct pair still loads in the same runtime.
    EXPECT_EQ(LoadProblem("Models/Room 1", "Desk Lamp"), "");
}

// A mesh's triangles stay in the file until something asks for them. Read, they fit the
// mesh's counts and bounds; read again, they are the same; once the file has changed under the
// running game they are refused, and said so once, never read wrong.
TEST_F(ModelLoadTest, TrianglesAreReadFromTheFileWhenAskedForAndRefusedOnceItChanged) {
    // The test damages this file, so it works on a copy and leaves the real asset alone.
    const fs::path copy = dir / "Models" / "Copy.glb";
    // Restores an intact copy, whatever the last case did to it, and loads it. Forgetting comes
    // first, or LoadModel could answer with the model it already holds.
    auto fresh = [&] {
        ForgetModels();
        fs::copy_file(fs::path(HM_ASSETS_DIR) / "Models" / "Room 1.glb", copy, fs::copy_options::overwrite_existing);
        return LoadModel("Models/Copy");
    };
    const Model* model = fresh();
    ASSERT_NE(model, nullptr);
    // Holding every first result keeps its memory in use, so a different pointer on the second
    // read really means a new object and not a reused address.
    std::vector<std::shared_ptr<const MeshGeometry>> first;
    for (const ModelMesh& mesh : model->meshes) {
        SCOPED_TRACE(mesh.name);
        EXPECT_FALSE(mesh.sources.empty()) << "the triangles stay in the file";
        EXPECT_EQ(mesh.kept, nullptr);
        std::shared_ptr<const MeshGeometry> g = model->Geometry(mesh);
        ASSERT_EQ(g->vertices.size(), mesh.vertexCount);
        ASSERT_EQ(g->indices.size(), mesh.indexCount);
        // The box is worked out again from the vertices and compared with the bounds the mesh has
        // had since loading, before its triangles were read.
        Vec3 lo = g->vertices.front().position, hi = lo;
        for (const ModelVertex& v : g->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_LT(glm::length(lo - mesh.bounds.min()), 1e-5f);
        EXPECT_LT(glm::length(hi - mesh.bounds.max()), 1e-5f);
        // Indices count from 0, so the largest must be below the vertex count; an equal one would
        // already point past the end.
        EXPECT_LT(*std::max_element(g->indices.begin(), g->indices.end()), mesh.vertexCount);
        first.push_back(g);
    }
    for (size_t i = 0; i < model->meshes.size(); ++i) {
        std::shared_ptr<const MeshGeometry> again = model->Geometry(model->meshes[i]);
        ASSERT_NE(again, first[i]) << "read anew";
        // The sizes must match before memcmp, which reads as many bytes from the first result as
        // the second one holds.
        ASSERT_EQ(again->vertices.size(), first[i]->vertices.size());
        EXPECT_EQ(std::memcmp(again->vertices.data(), first[i]->vertices.data(), again->vertices.size() * sizeof(ModelVertex)), 0)
            << model->meshes[i].name;
        EXPECT_EQ(again->indices, first[i]->indices) << model->meshes[i].name;
    }

    struct Case {
        const char* what;
        std::function<void(const ModelMesh& shell)> change;
        // Whether another mesh, the door, can still be read after the change. Only the single
        // changed byte leaves it readable.
        bool othersStillRead;
    };
    const std::vector<Case> cases = {
        {"removed", [&](const ModelMesh&) { fs::remove(copy); }, false},
        {"cut short inside the shell's positions",
         [&](const ModelMesh& shell) { fs::resize_file(copy, shell.sources.at(0).position.offset + 100); }, false},
        {"a byte of the shell's positions changed",
         [&](const ModelMesh& shell) {
             // Opening for both reading and writing keeps the contents; opening for output alone
             // would empty the file.
             std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
             // Positions are stored as 4-byte floats, so offset 5 is the second byte of the first
             // vertex's y. The file keeps its length, so only a check of the contents can notice
             // the change.
             file.seekp(static_cast<std::streamoff>(shell.sources.at(0).position.offset + 5));
             file.put('\x7f');
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is loaded while the copy is still intact; the change comes afterwards, as it
        // would under a running game.
        model = fresh();
        ASSERT_NE(model, nullptr);
        const ModelMesh* shell = model->FindMesh("Study Shell");
        ASSERT_NE(shell, nullptr);
        ASSERT_FALSE(shell->sources.empty());
        c.change(*shell);
        ::testing::internal::CaptureStderr();
        // A refused read gives empty geometry, not a null pointer, so the result can be used
        // without a check. It is asked for twice to show that the message is not repeated.
        EXPECT_TRUE(model->Geometry(*shell)->vertices.empty());
        EXPECT_TRUE(model->Geometry(*shell)->indices.empty());
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, ::testing::HasSubstr("Models/Copy.glb, mesh 'Study Shell': cannot be read again"));
        // The first and last places where the text is found are the same only if it appears once.
        // The check above has made sure that it appears at all.
        EXPECT_EQ(said.find("cannot be read again"), said.rfind("cannot be read again")) << "said once";
        const ModelMesh* door = model->FindMesh("Door");
        ::testing::internal::CaptureStderr();
        // The door counts as read when all its indices arrive. Its messages go into a second
        // capture, apart from the shell's.
        EXPECT_EQ(model->Geometry(*door)->indices.size() == door->indexCount, c.othersStillRead);
        ::testing::internal::GetCapturedStderr();
    }
}

TEST_F(ModelLoadTest, FitColliderTakesTheMeshBounds) {
    // The renderer names its collider by id: "can" is the box listed before it. The object is
    // placed away from the origin so that local and world positions differ.
    Json doc = Json::parse(R"({"objects": [{"name": "Tin", "transform": {"position": [1, 2, 3]}, "components": [
        {"type": "BoxCollider", "id": "can"},
        {"type": "ModelRenderer", "model": "Models/Room 1", "mesh": "Tin", "fitCollider": "can"}]}]})");
    SceneFile::LoadDocument(doc, "Tin.json", nullptr);
    SceneObject* tin = rt.FindObject("Tin");
    ASSERT_NE(tin, nullptr);
    const ModelMesh* mesh = tin->GetComponent<ModelRenderer>()->meshData();
    ASSERT_NE(mesh, nullptr);
    BoxCollider* box = tin->GetComponent<BoxCollider>();
    EXPECT_NEAR(box->size.x, mesh->bounds.size.x, 1e-5f);
    EXPECT_NEAR(box->size.y, mesh->bounds.size.y, 1e-5f);
    // The collider's centre is in the object's own space, so the object's position of (1, 2, 3)
    // must not show up in it.
    EXPECT_NEAR(box->center.y, mesh->bounds.center.y, 1e-5f);
    EXPECT_GT(box->size.x, 0.19f);  // the tin is 20 cm across
    Bounds world = tin->GetComponent<ModelRenderer>()->WorldBounds();
    // The object is neither turned nor scaled, so its world centre is the mesh's centre moved by
    // the position, here 1 along x.
    EXPECT_NEAR(world.center.x, 1 + mesh->bounds.center.x, 1e-4f);
}

}  // namespace
}  // namespace platform
