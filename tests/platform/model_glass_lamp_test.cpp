// Glass and lamps in model files: a material whose alpha mode is BLEND is drawn see-through
// after everything opaque (what is behind shows, tinted), one with an emissive factor glows in
// a dark room, and a renderer's glow material restyles the glowing parts the way a built-in
// mesh's material does (a lamp switched on, off, recoloured). Static batching draws the same
// picture, also when a batch is built again, from triangles read from the file anew, after its
// meshes move or are hidden. The model file is written by the test: a few quads, one material
// each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/window.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/png.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// A glTF binary: the JSON chunk and one binary chunk, each padded to four bytes.
std::string Glb(const Json& document, const std::vector<unsigned char>& bin) {
    std::string json = document.dump();
    while (json.size() % 4) json += ' ';
    std::vector<unsigned char> data = bin;
    while (data.size() % 4) data.push_back(0);
    std::string out;
    auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    out += "glTF";
    u32(2);
    u32(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + data.size()));
    u32(static_cast<std::uint32_t>(json.size()));
    out += "JSON";
    out += json;
    u32(static_cast<std::uint32_t>(data.size()));
    out += "BIN";
    out += '\0';
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
    return out;
}

// A unit quad facing the file's +z (the game's -z, toward a camera at the origin looking +z),
// drawn by every mesh in its own material.
std::string QuadModel() {
    const float positions[] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    std::vector<unsigned char> bin(sizeof positions + sizeof normals + sizeof indices);
    std::memcpy(bin.data(), positions, sizeof positions);
    std::memcpy(bin.data() + sizeof positions, normals, sizeof normals);
    std::memcpy(bin.data() + sizeof positions + sizeof normals, indices, sizeof indices);
    Json doc = {
        {"asset", {{"version", "2.0"}}},
        {"buffers", {{{"byteLength", bin.size()}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", sizeof positions}},
          {{"buffer", 0}, {"byteOffset", sizeof positions}, {"byteLength", sizeof normals}},
          {{"buffer", 0}, {"byteOffset", sizeof positions + sizeof normals}, {"byteLength", sizeof indices}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"},
           {"min", {-0.5, -0.5, 0}}, {"max", {0.5, 0.5, 0}}},
          {{"bufferView", 1}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"}},
          {{"bufferView", 2}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}}}},
        {"materials",
         {{{"name", "Red Paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}}},
          {{"name", "Glass"}, {"alphaMode", "BLEND"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.2, 0.4, 1.0, 0.25}}}}},
          {{"name", "Lamp"},
           {"pbrMetallicRoughness", {{"baseColorFactor", {0.2, 0.2, 0.2, 1}}}},
           {"emissiveFactor", {0.5, 0.25, 0.1}},
           {"extensions", {{"KHR_materials_emissive_strength", {{"emissiveStrength", 1.5}}}}}}}},
    };
    auto mesh = [](const char* name, int material, bool still) {
        Json m = {{"name", name},
                  {"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}}, {"indices", 2}, {"material", material}}}}};
        if (still) m["extras"] = {{"lightmap", "Textures/Test Light"}};
        return m;
    };
    doc["meshes"] = {mesh("Wall", 0, false), mesh("Pane", 1, false), mesh("Bulb", 2, false),
                     mesh("Still Wall", 0, true), mesh("Still Pane", 1, true), mesh("Still Bulb", 2, true)};
    return Glb(doc, bin);
}

float Linear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }
float Srgb(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c < 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

class ModelGlassLampTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        window = Window::Open(kWidth, kHeight, "glass and lamp test");
        ASSERT_NE(window, nullptr) << "no GL window (is SDL_VIDEODRIVER=offscreen set?)";
        dir = fs::temp_directory_path() / ("hollowmere-glass-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Models" / "Textures");
        std::ofstream(dir / "Models" / "Quads.glb", std::ios::binary) << QuadModel();
        ASSERT_TRUE(SavePng((dir / "Models" / "Textures" / "Test Light.png").string(),
                            Image{2, 2, std::vector<std::uint8_t>(16, 255)}));
        Resources::SetRoots({dir.string(), HM_ASSETS_DIR});
        ForgetModels();
    }
    void TearDown() override {
        Renderer::Get().SetStaticBatching(true);
        Renderer::Get().SetAmbient({0.2f, 0.2f, 0.22f, 1});
        Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR});
        ForgetModels();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A camera at the origin looking +z, the given objects after it.
    void Load(const std::string& objects) {
        SceneFile::LoadDocument(Json::parse(R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]})" +
                                            objects + "]}"),
                                "fixture", nullptr);
    }
    // Nothing left of the last scene.
    void Reset() {
        for (SceneObject* o : rt.RootObjects()) rt.Destroy(o);
        rt.Frame();
    }
    Vec2 ScreenPointOf(Vec3 world) {
        return Vec2(rt.FindObject("Camera")->GetComponent<Camera>()->WorldToScreenPoint(world));
    }
    Color PixelAt(Vec3 world) { return PixelIn(Renderer::Get().ReadScreen(), world); }
    Color PixelIn(const Image& image, Vec3 world) {
        Vec2 p = ScreenPointOf(world);
        int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
        int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
        const std::uint8_t* px = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
    }
    static void ExpectNear(Color actual, Color expected, const std::string& where) {
        constexpr float kTolerance = 4.0f / 255.0f;
        EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
        EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
        EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
    }
    static std::string Quad(const std::string& name, const std::string& mesh, Vec3 at, float size,
                            const std::string& extra = "") {
        return R"(, {"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(at.x) + "," +
               std::to_string(at.y) + "," + std::to_string(at.z) + R"(], "scale": [)" + std::to_string(size) + "," +
               std::to_string(size) + R"(, 1]}, "components": [{"type": "ModelRenderer", "model": "Models/Quads", "mesh": ")" +
               mesh + "\"" + extra + "}]}";
    }

    Runtime rt;
    Window* window = nullptr;
    fs::path dir;
};

TEST_F(ModelGlassLampTest, FileMaterialsSayWhichPartsAreGlassAndWhichGlow) {
    ModelError error;
    const Model* model = LoadModel("Models/Quads", &error);
    ASSERT_NE(model, nullptr) << error.message();
    const ModelMaterial& paint = model->materials.at(0);
    const ModelMaterial& glass = model->materials.at(1);
    const ModelMaterial& lamp = model->materials.at(2);
    EXPECT_FALSE(paint.transparent);
    EXPECT_FALSE(paint.glows());
    EXPECT_TRUE(glass.transparent);
    EXPECT_FLOAT_EQ(glass.baseColor.a, 0.25f);
    EXPECT_FALSE(glass.glows());
    EXPECT_FALSE(lamp.transparent);
    EXPECT_TRUE(lamp.glows());
    EXPECT_FLOAT_EQ(lamp.emission.r, 0.75f) << "the factor times the strength";
    EXPECT_FLOAT_EQ(lamp.emission.b, 0.15f);
    EXPECT_TRUE(model->FindMesh("Pane")->seeThrough);
    EXPECT_FALSE(model->FindMesh("Bulb")->seeThrough);
}

// The pane is made before the wall behind it and must still be blended over it: through it
// the red wall shows, with the glass's blue over it.
TEST_F(ModelGlassLampTest, GlassShowsWhatIsBehindItTinted) {
    Renderer::Get().SetAmbient({0.5f, 0.5f, 0.5f, 1});
    for (bool batching : {false, true}) {
        SCOPED_TRACE(batching ? "batched" : "one by one");
        Renderer::Get().SetStaticBatching(batching);
        Reset();
        Load(Quad("Pane", "Still Pane", {0, 0, 3}, 1) + Quad("Wall", "Wall", {0, 0, 6}, 20));
        rt.Frame();
        Color wall = PixelAt({1.5f, 0, 6}), seen = PixelAt({0, 0, 3});
        EXPECT_GT(wall.r, 0.4f);
        EXPECT_LT(wall.b, 0.02f);
        EXPECT_GT(seen.r, 0.8f * wall.r) << "the wall shows through";
        EXPECT_GT(seen.b, 0.12f) << "tinted by the glass";
        EXPECT_GT(seen.b, seen.g + 0.01f) << "in the glass's blue";
    }
}

TEST_F(ModelGlassLampTest, GlassGivesBackMoreLightWhereItIsSeenEdgeOn) {
    Renderer::Get().SetAmbient({0.5f, 0.5f, 0.5f, 1});
    Load(R"(, {"name": "Turned", "transform": {"position": [0, 0, 3], "rotation": [0, 80, 0], "scale": [2, 1, 1]},
               "components": [{"type": "ModelRenderer", "model": "Models/Quads", "mesh": "Pane"}]},
             {"name": "Face On", "transform": {"position": [0, 0.9, 3], "scale": [0.5, 0.5, 1]},
               "components": [{"type": "ModelRenderer", "model": "Models/Quads", "mesh": "Pane"}]})" +
         Quad("Wall", "Wall", {0, 0, 8}, 30));
    rt.Frame();
    Color wall = PixelAt({2, -1, 8});
    Color edgeOn = PixelAt({0, 0, 3}), faceOn = PixelAt({0, 0.9f, 3});
    EXPECT_GT(faceOn.r, 0.7f * wall.r) << "face on, the wall shows";
    EXPECT_GT(faceOn.b, wall.b + 0.05f) << "face on, the glass shows too";
    EXPECT_GT(edgeOn.b, faceOn.b + 0.1f) << "edge on, the glass covers more of the wall";
    EXPECT_LT(edgeOn.r, faceOn.r + 0.2f);
}

// No lamp and no ambient light: only what glows shows.
TEST_F(ModelGlassLampTest, LampGlowsInADarkRoomAndItsGlowMaterialSwitchesAndRecoloursIt) {
    Renderer::Get().SetAmbient({0, 0, 0, 1});
    Load(R"(, {"name": "Materials", "components": [
                {"type": "Material", "id": "green", "color": [0.1, 0.1, 0.1, 1], "emission": [0.2, 0.9, 0.3, 1]},
                {"type": "Material", "id": "off", "color": [0.3, 0.3, 0.3, 1]},
                {"type": "Material", "id": "sign", "color": [0.9, 0.6, 0.2, 1], "unlit": true}]})" +
         Quad("File Lamp", "Bulb", {-1.2f, 0, 4}, 0.8f) +
         Quad("Green Lamp", "Bulb", {0, 0, 4}, 0.8f, R"(, "glowMaterial": "green")") +
         Quad("Dark Lamp", "Bulb", {1.2f, 0, 4}, 0.8f, R"(, "glowMaterial": "off")") +
         Quad("Sign Lamp", "Bulb", {0, 1.1f, 4}, 0.8f, R"(, "glowMaterial": "sign")") +
         Quad("Wall", "Wall", {0, 0, 6}, 20));
    rt.Frame();
    ExpectNear(PixelAt({-1.2f, 0, 4}), {Srgb(0.75f), Srgb(0.375f), Srgb(0.15f), 1}, "the file's own glow");
    ExpectNear(PixelAt({0, 0, 4}), {Srgb(Linear(0.2f)), Srgb(Linear(0.9f)), Srgb(Linear(0.3f)), 1}, "the green lamp");
    ExpectNear(PixelAt({1.2f, 0, 4}), {0, 0, 0}, "a lamp switched off is dark in a dark room");
    ExpectNear(PixelAt({0, 1.1f, 4}), {Srgb(Linear(0.9f)), Srgb(Linear(0.6f)), Srgb(Linear(0.2f)), 1},
               "an unlit glow material shows its colour");
    ExpectNear(PixelAt({2.5f, -1, 6}), {0, 0, 0}, "the wall in the dark");

    // A level's material change (a lamp switched on) shows from the next frame.
    rt.FindObject("Materials")->GetComponents<Material>().at(1)->emission = {1, 0.5f, 0, 1};
    rt.Frame();
    ExpectNear(PixelAt({1.2f, 0, 4}), {Srgb(Linear(1)), Srgb(Linear(0.5f)), 0, 1}, "the dark lamp lit");
    rt.FindObject("Green Lamp")->SetActive(false);
    rt.Frame();
    ExpectNear(PixelAt({0, 0, 4}), {0, 0, 0}, "a hidden lamp shows nothing");
}

// Still meshes are merged into batches, but glass is drawn apart, farthest first, and a lamp
// with its own glow material keeps it: the picture is the same either way.
TEST_F(ModelGlassLampTest, BatchingDrawsGlassAndRestyledLampsTheSame) {
    Renderer::Get().SetAmbient({0.6f, 0.6f, 0.6f, 1});
    auto draw = [&](bool batching) {
        Renderer::Get().SetStaticBatching(batching);
        Reset();
        Load(R"(, {"name": "Materials", "components": [
                    {"type": "Material", "id": "green", "color": [0.1, 0.1, 0.1, 1], "emission": [0.2, 0.9, 0.3, 1]}]})" +
             Quad("Near Pane", "Still Pane", {0.3f, 0, 3}, 1) + Quad("Far Pane", "Still Pane", {-0.3f, 0, 4}, 1.5f) +
             Quad("Lamp", "Still Bulb", {1.4f, 0.8f, 5}, 0.6f, R"(, "glowMaterial": "green")") +
             Quad("Plain Lamp", "Still Bulb", {-1.4f, 0.8f, 5}, 0.6f) + Quad("Wall", "Still Wall", {0, 0, 6}, 20));
        rt.Frame();
        return Renderer::Get().ReadScreen();
    };
    Image plain = draw(false);
    Image batched = draw(true);
    ASSERT_EQ(plain.rgba.size(), batched.rgba.size());
    int differing = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i)
        if (std::abs(static_cast<int>(plain.rgba[i]) - static_cast<int>(batched.rgba[i])) > 2) ++differing;
    EXPECT_EQ(differing, 0);
    Color lamp = PixelAt({1.4f, 0.8f, 5}), plainLamp = PixelAt({-1.4f, 0.8f, 5});
    EXPECT_GT(lamp.g, lamp.r + 0.3f) << "the lamp in its green";
    EXPECT_GT(plainLamp.r, plainLamp.g) << "the other in the file's warm glow";
    Color both = PixelAt({0.1f, 0, 3}), one = PixelAt({-0.6f, 0, 4}), none = PixelAt({2.5f, -1.5f, 6});
    EXPECT_GT(one.b, none.b + 0.2f) << "one pane over the wall";
    EXPECT_GT(both.b, one.b + 0.1f) << "two panes tint it more";
    EXPECT_GT(both.r, 0.5f * none.r) << "the wall shows through both";
}

// The CPU keeps no triangles once the GPU has them: a batch built again after its meshes move,
// hide and show reads them from the file anew and draws them where they now are, as the same
// meshes drawn one by one; a photo drawing them one by one reads them too.
TEST_F(ModelGlassLampTest, BatchRebuiltAfterTheCopiesAreFreedDrawsWhereItsMeshesNowAre) {
    Renderer::Get().SetAmbient({0.6f, 0.6f, 0.6f, 1});
    Load(Quad("Left", "Still Wall", {-1, 0, 5}, 1) + Quad("Right", "Still Wall", {1, 0, 5}, 1));
    SceneObject* left = rt.FindObject("Left");
    SceneObject* right = rt.FindObject("Right");
    const Vec3 leftAt(-1, 0, 5), raisedAt(-1, 1.2f, 5), rightAt(1, 0, 5);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<Vec3, bool>> shown;  // where, whether a wall is seen there
        int walls;  // drawn one by one, a draw each
    };
    const std::vector<Step> steps = {
        {"first frames", [] {}, {{leftAt, true}, {rightAt, true}, {raisedAt, false}}, 2},
        {"one moved", [&] { left->transform.SetPosition(raisedAt); }, {{leftAt, false}, {raisedAt, true}, {rightAt, true}}, 2},
        {"one hidden", [&] { right->SetActive(false); }, {{raisedAt, true}, {rightAt, false}}, 1},
        {"shown again", [&] { right->SetActive(true); }, {{raisedAt, true}, {rightAt, true}, {leftAt, false}}, 2},
    };
    auto differing = [](const Image& a, const Image& b) {
        int count = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i)
            if (std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])) > 2) ++count;
        return count;
    };
    // The walls have only been batched so far: the photo reads each of them for itself.
    rt.Frame();
    rt.Frame();
    Image screen = Renderer::Get().ReadScreen();
    Image photo = Renderer::Get().RenderToImage(*rt.FindObject("Camera")->GetComponent<Camera>(), kWidth, kHeight);
    for (Vec3 where : {leftAt, rightAt, raisedAt}) {
        Color inPhoto = PixelIn(photo, where), onScreen = PixelIn(screen, where);
        ExpectNear(inPhoto, onScreen, "the photo shows what the screen does");
        EXPECT_EQ(inPhoto.r > 0.3f, where != raisedAt) << "a wall at " << where.x << ", " << where.y;
    }

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        rt.Frame();
        rt.Frame();
        Image batched = Renderer::Get().ReadScreen();
        int batchedCalls = Renderer::Get().stats().drawCalls;
        for (const auto& [where, seen] : step.shown)
            EXPECT_EQ(PixelAt(where).r > 0.3f, seen) << "at " << where.x << ", " << where.y;

        Renderer::Get().SetStaticBatching(false);
        rt.Frame();
        Image plain = Renderer::Get().ReadScreen();
        EXPECT_EQ(batchedCalls, 1) << "the walls are one batch";
        EXPECT_EQ(Renderer::Get().stats().drawCalls, step.walls);
        Renderer::Get().SetStaticBatching(true);
        ASSERT_EQ(plain.rgba.size(), batched.rgba.size());
        EXPECT_EQ(differing(plain, batched), 0);
    }
}

}  // namespace
}  // namespace platform
