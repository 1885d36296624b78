// Drawing: lit colours against the lighting maths, shared materials, the UI hook between
// camera passes, transparency, photos, bounds and particles. Scenes come from JSON and are
// drawn headless into a small offscreen window.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/app/window.h"

using namespace platform;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Three steps of an 8-bit channel, about 0.012, which leaves room for rounding in the shader and
// in the stored pixels.
constexpr float kTolerance = 3.0f / 255.0f;

// Takes a point measured from the bottom left, as the camera's screen points are, while the image
// stores its top row first. In a frame 120 high, y = 5 reads row 120 - 1 - 5 = 114. Fractions are
// cut off, and a point outside the image reads the nearest edge pixel, so a wrong projection shows
// up as a wrong colour and not as a bad index.
Color PixelAt(const Image& image, Vec2 fromBottomLeft) {
    int x = std::clamp(static_cast<int>(fromBottomLeft.x), 0, image.width - 1);
    int y = std::clamp(image.height - 1 - static_cast<int>(fromBottomLeft.y), 0, image.height - 1);
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Alpha is left out of the comparison, so the expected colours may omit it.
void ExpectColorNear(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
}

// A camera at the origin looking along +z, and nothing else.
const char* kCameraOnly = R"({"objects": [
  {"id": "cam", "name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]}
]})";

class RenderTest : public ::testing::Test {
protected:
    // The fixed step makes a frame advance the clock by the same amount however long it really
    // takes, so the pictures do not depend on the machine's speed. A failing ASSERT in here keeps
    // the test body from running without a window.
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        window = Window::Open(kWidth, kHeight, "render test");
        ASSERT_NE(window, nullptr) << "no GL window (is SDL_VIDEODRIVER=offscreen set?)";
    }

    std::vector<SceneObject*> Load(const std::string& json) {
        return SceneFile::LoadDocument(Json::parse(json), "fixture", nullptr);
    }
    // Finds the camera by its object name and dereferences the result unchecked, so a scene using
    // this helper or ScreenPointOf must contain an object named "Camera" that has a Camera
    // component.
    Camera& MainCamera() { return *rt.FindObject("Camera")->GetComponent<Camera>(); }
    // Projects with the camera and screen size of the moment and drops the depth. After a resize
    // or a camera change the point has to be worked out again.
    Vec2 ScreenPointOf(Vec3 world) { return Vec2(MainCamera().WorldToScreenPoint(world)); }
    // Runs a whole frame of the runtime, not just the drawing, and then reads the result. Changes
    // made to the scene before the call are therefore part of the picture.
    Image DrawFrame() {
        rt.Frame();
        return Renderer::Get().ReadScreen();
    }

    Runtime rt;
    Window* window = nullptr;
};

// The documented lighting: albedo * (ambient + sum of radiance * Lambert) + a Blinn highlight
// (strength 0.15, exponent 24) + emission.
struct LightSpec {
    Vec3 euler;
    float intensity;
};

// For the light at 60 degrees and intensity 0.9 the Lambert factor is 0.5, so red is 0.8 * (0.1 +
// 0.45) = 0.44. The half vector lies 30 degrees off the normal, and 0.866 to the 24th power is
// about 0.032, which times 0.9 * 0.15 adds about 0.004. toEye and normal must have length one.
Vec3 LitColor(Vec3 albedo, Vec3 ambient, const std::vector<LightSpec>& lights, Vec3 normal, Vec3 toEye) {
    Vec3 diffuse = ambient, specular(0);
    for (const LightSpec& l : lights) {
        // A light shines along its own forward axis, so the direction back to it is the negated
        // one.
        Vec3 toLight = -(EulerToQuat(l.euler) * kForward);
        float lambert = std::max(glm::dot(normal, toLight), 0.0f);
        diffuse += Vec3(l.intensity) * lambert;
        // A lamp behind the face gives no highlight. The check also protects the normalisation:
        // with the light turned 180 degrees, toLight and toEye cancel out, and a vector of about
        // zero length has no direction to normalise.
        if (lambert > 0)
            specular += Vec3(l.intensity * 0.15f * std::pow(std::max(glm::dot(normal, glm::normalize(toLight + toEye)), 0.0f), 24.0f));
    }
    // The highlight is added after the multiplication, so it keeps the white of the light and is
    // not tinted by the albedo.
    return albedo * diffuse + specular;
}

// Each light is written with a leading comma, so the text only fits behind another object in the
// array; an empty list adds nothing and the document stays valid.
std::string LightsJson(const std::vector<LightSpec>& lights) {
    std::string out;
    for (const LightSpec& l : lights)
        out += R"(, {"name": "Light", "transform": {"rotation": [)" + std::to_string(l.euler.x) + "," +
               std::to_string(l.euler.y) + "," + std::to_string(l.euler.z) +
               R"(]}, "components": [{"type": "DirectionalLight", "intensity": )" + std::to_string(l.intensity) + "}]}";
    return out;
}

struct LitCase {
    const char* name;
    std::vector<LightSpec> lights;
    const char* material;  // Material fields, or "" for a renderer with no material
    Vec3 albedo;
    bool unlit;
};

// A box 4 units ahead; its face toward the camera has normal -z.
TEST_F(RenderTest, BoxFaceShowsTheLitColourOfItsMaterial) {
    // Between them the cases cover slanted light, the sum of several lights, ambient alone, a
    // renderer without a material and an unlit material. The albedo column repeats the colour in
    // the JSON text, so the two must be changed together.
    const std::vector<LitCase> cases = {
        {"one light from above", {{{60, 0, 0}, 0.9f}}, R"("color": [0.8, 0.4, 0.2, 1])", {0.8f, 0.4f, 0.2f}, false},
        {"light from the side", {{{0, 40, 0}, 0.7f}}, R"("color": [0.2, 0.7, 0.5, 1])", {0.2f, 0.7f, 0.5f}, false},
        {"three lights", {{{60, 0, 0}, 0.4f}, {{10, -50, 0}, 0.3f}, {{-30, 20, 0}, 0.2f}},
         R"("color": [0.6, 0.6, 0.9, 1])", {0.6f, 0.6f, 0.9f}, false},
        {"light from behind leaves ambient", {{{0, 180, 0}, 1.0f}}, R"("color": [0.9, 0.9, 0.9, 1])",
         {0.9f, 0.9f, 0.9f}, false},
        {"no material is white", {{{60, 0, 0}, 0.5f}}, "", {1, 1, 1}, false},
        {"unlit ignores lamps", {{{60, 0, 0}, 0.9f}}, R"("color": [0.3, 0.5, 0.7, 1], "unlit": true)",
         {0.3f, 0.5f, 0.7f}, true},
    };
    // The same numbers stand in the AmbientLight of the scene below; the expected colour is wrong
    // if only one of them is changed.
    const Vec3 ambient{0.1f, 0.12f, 0.08f};
    for (const LitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one runtime, so the previous scene is removed first. The frame after it
        // lets the destroyed objects go; otherwise an old camera, box or lamp could mix with the
        // new ones.
        for (SceneObject* root : rt.RootObjects()) rt.Destroy(root);
        rt.Frame();
        // The component and the reference to its id are put in or left out together, so "mat" is
        // referred to only when the document defines it.
        std::string material = *c.material ? R"({"type": "Material", "id": "mat", )" + std::string(c.material) + "}," : "";
        std::string reference = *c.material ? R"(, "material": "mat")" : "";
        Load(R"({"objects": [
          {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
          {"name": "Ambient", "components": [{"type": "AmbientLight", "color": [0.1, 0.12, 0.08, 1]}]},
          {"name": "Box", "transform": {"position": [0, 0, 4]},
           "components": [)" + material + R"({"type": "MeshRenderer", "mesh": "Box")" + reference + R"(}]})" +
             LightsJson(c.lights) + "]}");
        Image frame = DrawFrame();
        ASSERT_TRUE(frame.Valid());
        // The box is one unit deep and centred at z = 4, so its near face lies at 3.5. The point
        // is on the camera's axis, which is why the direction to the eye equals the face normal
        // (0, 0, -1).
        Vec3 faceCentre{0, 0, 3.5f};
        Vec3 expected = c.unlit ? c.albedo : LitColor(c.albedo, ambient, c.lights, {0, 0, -1}, {0, 0, -1});
        // The frame stores no more than 1 per channel, so a brighter sum has to be cut the same
        // way before comparing.
        expected = glm::min(expected, Vec3(1));
        ExpectColorNear(PixelAt(frame, ScreenPointOf(faceCentre)), {expected.x, expected.y, expected.z}, c.name);
    }
}

TEST_F(RenderTest, ChangingASharedMaterialRecoloursEveryUserFromTheNextFrame) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Paint", "components": [{"type": "Material", "id": "paint", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Left", "transform": {"position": [-1, 0, 5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "paint"}]},
      {"name": "Right", "transform": {"position": [1, 0, 5]},
       "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "paint"}]}
    ]})");
    // Both shapes reach half a unit toward the camera from z = 5, so 4.5 is the front of the box
    // and of the sphere alike.
    Vec2 left = ScreenPointOf({-1, 0, 4.5f}), right = ScreenPointOf({1, 0, 4.5f});
    Image before = DrawFrame();
    ExpectColorNear(PixelAt(before, left), {1, 0, 0}, "left before");
    ExpectColorNear(PixelAt(before, right), {1, 0, 0}, "right before");

    // Writes the field directly and notifies nobody. The next frame has to read the colour anew
    // for both renderers, which use different meshes.
    rt.FindObject("Paint")->GetComponent<Material>()->color = {0, 0.5f, 1, 1};
    Image after = DrawFrame();
    ExpectColorNear(PixelAt(after, left), {0, 0.5f, 1}, "left after");
    ExpectColorNear(PixelAt(after, right), {0, 0.5f, 1}, "right after");
}

TEST_F(RenderTest, DestroyedMaterialLeavesItsRenderersWhite) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Paint", "components": [{"type": "Material", "id": "paint", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Box", "transform": {"position": [0, 0, 5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "paint"}]},
      {"name": "Lamp", "components": [{"type": "AmbientLight", "color": [1, 1, 1, 1]}]}
    ]})");
    // The box stays alive while the material it refers to goes, so the renderer must notice the
    // loss and must not use the dead component.
    rt.Destroy(rt.FindObject("Paint"));
    rt.Frame();  // gone at the end of this frame
    // Ambient light of full strength on a white surface gives exactly 1 per channel, so no
    // directional light is needed to tell white from the old red.
    Image frame = DrawFrame();
    ExpectColorNear(PixelAt(frame, ScreenPointOf({0, 0, 4.5f})), {1, 1, 1}, "box");
}

// The world camera draws layer 0 only; the overlay camera draws layer 5 on top of the UI.
TEST_F(RenderTest, OverlayCameraDrawsOverWhatTheUiDrew) {
    // The masks hold one bit per layer: 1 is bit 0 and 32 is 1 << 5, bit 5. The blue box has the
    // default layer, the red one has layer 5, so no box is drawn by both cameras.
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1], "cullingMask": 1}]},
      {"name": "Overlay", "components": [{"type": "Camera", "drawOverUI": true, "cullingMask": 32, "depth": 5}]},
      {"name": "Red", "components": [{"type": "Material", "id": "red", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Blue", "components": [{"type": "Material", "id": "blue", "color": [0, 0, 1, 1], "unlit": true}]},
      {"name": "World Box", "transform": {"position": [-1.5, 0, 5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "blue"}]},
      {"name": "Overlay Box", "layer": 5, "transform": {"position": [0, 0, 5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "red"}]}
    ]})");
    int uiCalls = 0;
    // The lambda holds a reference to the local counter, so the drawer has to be taken out of the
    // renderer before this test ends; that happens further down, ahead of the second frame.
    Renderer::Get().SetUiDrawer([&] {
        ++uiCalls;
        // The UI covers the left half of the screen in green, and leaves state behind.
        glEnable(GL_SCISSOR_TEST);
        // Only columns 0 to 79 of 160 are open to drawing. The overlay box straddles the middle of
        // the screen, so a scissor still in force during the overlay pass would cut off its right
        // half.
        glScissor(0, 0, kWidth / 2, kHeight);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    Image frame = DrawFrame();
    EXPECT_EQ(uiCalls, 1);
    // Three points tell the order of the passes: red here means the overlay came after the UI,
    // green at the next point means the UI came after the world, and black at the last means the
    // overlay camera did not clear the picture with the green left behind.
    ExpectColorNear(PixelAt(frame, ScreenPointOf({0, 0, 4.5f})), {1, 0, 0}, "overlay box over the UI");
    ExpectColorNear(PixelAt(frame, ScreenPointOf({-1.5f, 0, 4.5f})), {0, 1, 0}, "UI over the world box");
    ExpectColorNear(PixelAt(frame, {kWidth * 0.75f, kHeight * 0.9f}), {0, 0, 0}, "background right of the UI");

    // Without the UI the world box shows, and the world camera never drew the overlay layer.
    Renderer::Get().SetUiDrawer(nullptr);
    // With the overlay camera off, the point at x = 0.3 is still inside the red box, which reaches
    // to 0.5. Black there shows that the world camera's mask keeps layer 5 out.
    rt.FindObject("Overlay")->SetActive(false);
    Image plain = DrawFrame();
    ExpectColorNear(PixelAt(plain, ScreenPointOf({-1.5f, 0, 4.5f})), {0, 0, 1}, "world box");
    ExpectColorNear(PixelAt(plain, ScreenPointOf({0.3f, 0, 4.5f})), {0, 0, 0}, "overlay layer not drawn");
}

// World cameras draw over the whole screen: a later one that clears colour and depth leaves
// nothing of the earlier ones to see, so they are not drawn; one that keeps the colour is.
TEST_F(RenderTest, CameraWhollyCoveredByALaterClearingCameraIsNotDrawn) {
    // The early camera sits 100 units up with a red box in front of it; the later one at the
    // origin sees nothing but its own blue clear colour. Red at the centre therefore proves that
    // the early picture survived, blue that it did not.
    Load(R"({"objects": [
      {"name": "Early", "transform": {"position": [0, 100, 0]},
       "components": [{"type": "Camera", "depth": -1, "clearColor": [0, 0, 0, 1]}]},
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 1, 1]}]},
      {"name": "Red", "components": [{"type": "Material", "id": "red", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Box Before Early", "transform": {"position": [0, 100, 3]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "red"}]}
    ]})");
    struct Case {
        const char* name;
        bool clearDepthOnly, drawOverUI;
        int drawCalls;  // the later camera draws the box too, out of its sight
        Color center;
    };
    // A camera that draws adds one call for the box, even when it looks elsewhere. One call means
    // that the early camera was skipped, two that both ran. The last case has clearDepthOnly off,
    // and still the red stays, since drawing over the UI keeps the colour too.
    const std::vector<Case> cases = {
        {"later camera clears colour", false, false, 1, {0, 0, 1}},
        {"later camera clears depth only", true, false, 2, {1, 0, 0}},
        {"later camera draws over the UI", false, true, 2, {1, 0, 0}},
    };
    Camera& later = MainCamera();
    // The same scene serves the three cases. Both flags are written each round, so nothing carries
    // over from the case before.
    for (const Case& c : cases) {
        later.clearDepthOnly = c.clearDepthOnly;
        later.drawOverUI = c.drawOverUI;
        Image frame = DrawFrame();
        EXPECT_EQ(Renderer::Get().stats().drawCalls, c.drawCalls) << c.name;
        ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), c.center, c.name);
    }
}

// Still meshes sharing a material are one draw; a batch follows its meshes when one moves,
// is hidden or shown, and a mirrored member still shows its outward faces.
TEST_F(RenderTest, StillMeshesOfOneMaterialDrawAsOneBatchThatFollowsChanges) {
    // The sphere's scale of -1 on x turns its triangles' winding around. With back faces culled it
    // would show its inside unless the drawing allows for the mirroring, both alone and in a
    // batch.
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Light", "transform": {"rotation": [30, 20, 0]}, "components": [{"type": "DirectionalLight"}]},
      {"name": "Clay", "components": [{"type": "Material", "id": "clay", "color": [0.8, 0.5, 0.3, 1]}]},
      {"name": "Left", "transform": {"position": [-1.5, 0, 6]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "clay"}]},
      {"name": "Middle", "transform": {"position": [0, 0, 6], "scale": [-1, 1, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "clay"}]},
      {"name": "Right", "transform": {"position": [1.5, 0, 6]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "clay"}]}
    ]})");
    // Points on the front of the shapes, half a unit before z = 6. The fourth is where the right
    // box will be after it has moved up by 1.5.
    const Vec3 left{-1.5f, 0, 5.5f}, middle{0, 0, 5.5f}, right{1.5f, 0, 5.5f}, lifted{1.5f, 1.5f, 5.5f};
    Image unbatched = DrawFrame();  // the first frame: nothing has been still yet
    EXPECT_EQ(Renderer::Get().stats().drawCalls, 2) << "boxes instanced together, the sphere alone";
    Image batched = DrawFrame();
    EXPECT_EQ(Renderer::Get().stats().drawCalls, 1);
    // Compares the same point in the two frames, so the batch must shade as the single draws did.
    // The brightness check is needed as well: two frames that were both black there would agree.
    for (Vec3 p : {left, middle, right}) {
        Color a = PixelAt(unbatched, ScreenPointOf(p)), b = PixelAt(batched, ScreenPointOf(p));
        ExpectColorNear(b, a, "same colour batched");
        EXPECT_GT(b.r, 0.3f) << "lit outward face";
    }

    // Steps build on one another: each starts from the scene and the batch that the previous one
    // left, so their order matters. Points with false must show the black background.
    struct Step {
        const char* name;
        std::function<void()> change;
        int drawCalls;  // in the frame of the change
        std::vector<std::pair<Vec3, bool>> shown;
    };
    SceneObject* r = rt.FindObject("Right");
    // In the first step the moved box costs one draw and the two still shapes share the other,
    // which makes 2. One frame without movement is enough to go back to 1. Hiding or showing a
    // member keeps the count at 1, so the batch need not be split for it.
    const std::vector<Step> steps = {
        {"one moves: drawn alone", [&] { r->transform.localPosition = {1.5f, 1.5f, 6}; }, 2,
         {{right, false}, {lifted, true}, {left, true}}},
        {"still again: back in the batch", [] {}, 1, {{right, false}, {lifted, true}, {middle, true}}},
        {"one hidden", [&] { r->SetActive(false); }, 1, {{lifted, false}, {left, true}}},
        {"shown again", [&] { r->SetActive(true); }, 1, {{lifted, true}, {left, true}}},
    };
    for (const Step& step : steps) {
        step.change();
        Image frame = DrawFrame();
        EXPECT_EQ(Renderer::Get().stats().drawCalls, step.drawCalls) << step.name;
        for (const auto& [where, drawn] : step.shown) {
            // The background has no red, while the clay has 0.8 before lighting, so 0.3 parts the
            // two without the exact shade being known.
            bool lit = PixelAt(frame, ScreenPointOf(where)).r > 0.3f;
            EXPECT_EQ(lit, drawn) << step.name << " at " << where.x << "," << where.y;
        }
    }
}

// Two half-transparent sprites over black: the far one must be drawn first whatever the
// order they were made in, so the near colour dominates.
TEST_F(RenderTest, TransparentSpritesBlendFarthestFirst) {
    Load(kCameraOnly);
    // The picture is white, so the tint alone decides the colour. Two pixels at one pixel per unit
    // make a sprite two units wide, enough to cover the centre from either distance.
    auto addSprite = [&](const char* name, float z, Color tint) {
        SceneObject* o = rt.CreateObject(name);
        o->transform.localPosition = {0, 0, z};
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::FromImage(Image{2, 2, std::vector<std::uint8_t>(16, 255)}, 1);
        s->color = tint;
    };
    // The near sprite is made first on purpose. Over black the far one gives (0, 0.5, 0), and the
    // near one over that gives (0.5, 0.25, 0); the wrong order would give (0.25, 0.5, 0).
    addSprite("Near", 4, {1, 0, 0, 0.5f});
    addSprite("Far", 6, {0, 1, 0, 0.5f});
    Image frame = DrawFrame();
    ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {0.5f, 0.25f, 0}, "near over far");
}

// A picture of one colour.
std::shared_ptr<Sprite> SolidPicture(Color c, float pixelsPerUnit) {
    // Two by two pixels with full alpha. The channels are rounded, not cut, so 0.5 becomes 128;
    // the given alpha is not used.
    Image image{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        for (float v : {c.r, c.g, c.b, 1.0f}) image.rgba.push_back(static_cast<std::uint8_t>(std::lround(v * 255)));
    return Sprite::FromImage(image, pixelsPerUnit);
}

// Sprites side by side share draw calls, as many pictures a call as the quads have units,
// each showing its own picture; sprites the camera cannot see cost nothing.
TEST_F(RenderTest, SpritesOfManyPicturesShareDrawCallsAndUnseenOnesCostNone) {
    Load(kCameraOnly);
    struct Case {
        int shown, pictures, behind, calls;
    };
    // Eight pictures fit in a call: 8 need one, 9 need two, 17 need three. Twenty sprites of 2
    // pictures still need one, so it is pictures that count and not sprites. In the first case the
    // unseen ninth picture would push the count to 2 if it were not left out.
    const Case cases[] = {{8, 8, 1, 1}, {9, 9, 0, 2}, {20, 2, 0, 1}, {17, 17, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " sprites of " + std::to_string(c.pictures) + " pictures");
        std::vector<SceneObject*> made;
        std::vector<Color> colours;
        std::vector<std::shared_ptr<Sprite>> pictures;
        for (int p = 0; p < c.pictures + c.behind; ++p) {
            // The digits of p in base three choose red, green and blue: p = 5 gives (1, 0.5,
            // 0.25). That makes 27 different colours, more than the 20 used at most, and blue
            // never falls below 0.25, so none is mistaken for the black background.
            colours.push_back({(p % 3) / 2.0f, ((p / 3) % 3) / 2.0f, ((p / 9) % 3) / 4.0f + 0.25f, 1});
            pictures.push_back(SolidPicture(colours.back(), 4));  // half a unit across
        }
        auto add = [&](int i, Vec3 at, int picture) {
            SceneObject* o = rt.CreateObject("Sprite " + std::to_string(i));
            made.push_back(o);
            o->transform.localPosition = at;
            o->AddComponent<SpriteRenderer>()->sprite = pictures[static_cast<size_t>(picture)];
        };
        // Ten places to a row, one unit apart, in two rows: number 12 lands at x = -2.5, y = -0.5.
        // A case may show 20 sprites at most without running into places already taken.
        auto placeOf = [](int i) { return Vec3(-4.5f + (i % 10) * 1.0f, i < 10 ? 0.5f : -0.5f, 10); };
        for (int i = 0; i < c.shown; ++i) add(i, placeOf(i), i % c.pictures);
        // At z = -5 these are behind the camera. Their pictures follow the shown ones in the list,
        // so no visible sprite uses them.
        for (int i = 0; i < c.behind; ++i) add(100 + i, {0, 0, -5}, c.pictures + i);
        Image frame = DrawFrame();
        EXPECT_EQ(Renderer::Get().stats().drawCalls, c.calls);
        for (int i = 0; i < c.shown; ++i) {
            ExpectColorNear(PixelAt(frame, ScreenPointOf(placeOf(i))), colours[static_cast<size_t>(i % c.pictures)],
                            "sprite " + std::to_string(i));
            // Sprites are half a unit wide and a unit apart, so half a unit to the side is the
            // middle of the gap. Black there shows that sharing a call has not stretched or
            // shifted the quads.
            ExpectColorNear(PixelAt(frame, ScreenPointOf(placeOf(i) + Vec3(0.5f, 0, 0))), {0, 0, 0},
                            "beside sprite " + std::to_string(i));
        }
        // Later cases reuse the same places and count draws, so this case's sprites must not stay.
        for (SceneObject* o : made) rt.Destroy(o);
    }
}

// Half see-through things stacked on one line of sight blend farthest first whether sprites
// or meshes; neighbouring panes share a draw, a sprite between them splits it.
TEST_F(RenderTest, StackedSpritesAndPanesBlendFarthestFirst) {
    Load(kCameraOnly);
    struct Case {
        const char* order;  // far to near: S a sprite, P a pane
        int calls;
    };
    // The number of calls equals the number of runs of the same letter: SSPP has two runs, PSPS
    // four. Joining the two S of SPS into one call would save a draw but blend the pane in the
    // wrong order.
    const Case cases[] = {{"SPS", 3}, {"PPS", 2}, {"SSPP", 2}, {"PSPS", 4}};
    const Color tints[] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}, {1, 1, 1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        std::vector<SceneObject*> made;
        Vec3 want(0);
        std::string layers(c.order);
        for (size_t i = 0; i < layers.size(); ++i) {
            Color tint = tints[i];
            // Each letter lies one unit nearer than the one before, starting at 10, so creation
            // order is also the order of blending.
            float z = 10.0f - static_cast<float>(i);
            SceneObject* o = rt.CreateObject(std::string(1, layers[i]) + std::to_string(i));
            made.push_back(o);
            o->transform.localPosition = {0, 0, z};
            if (layers[i] == 'S') {
                auto* s = o->AddComponent<SpriteRenderer>();
                // Two pixels at half a pixel per unit make a sprite four units wide, the size that
                // the pane gets from its scale.
                s->sprite = Sprite::FromImage(Image{2, 2, std::vector<std::uint8_t>(16, 255)}, 0.5f);
                s->color = tint;
            } else {
                o->transform.localScale = {4, 4, 0.01f};
                // Every pane has a material of its own with its own tint. PPS still expects one
                // call for its two panes, so sharing a draw must not depend on sharing a material.
                auto* m = o->AddComponent<Material>();
                m->color = tint;
                m->unlit = true;
                auto* r = o->AddComponent<MeshRenderer>();
                r->mesh = MeshKind::Box;
                r->material = m;
            }
            // Keeps the expected colour as the stack grows, each layer half over what lies behind
            // it. SPS goes from (0.5, 0, 0) to (0.25, 0.5, 0) to (0.125, 0.25, 0.5), so a swapped
            // pair of layers gives another result.
            want = Vec3(tint.r, tint.g, tint.b) * 0.5f + want * 0.5f;
        }
        Image frame = DrawFrame();
        ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {want.x, want.y, want.z, 1}, "the stack");
        EXPECT_EQ(Renderer::Get().stats().drawCalls, c.calls);
        for (SceneObject* o : made) rt.Destroy(o);
    }
}

// The see-through box is made first but must still be drawn after the solid one behind it.
TEST_F(RenderTest, TransparentMaterialIsDrawnAfterTheOpaqueWorld) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Glass", "components": [{"type": "Material", "id": "glass", "color": [1, 0, 0, 0.5], "unlit": true}]},
      {"name": "Paint", "components": [{"type": "Material", "id": "paint", "color": [0, 0, 1, 1], "unlit": true}]},
      {"name": "Pane", "transform": {"position": [0, 0, 4], "scale": [1, 1, 0.1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "glass"}]},
      {"name": "Wall", "transform": {"position": [0, 0, 8], "scale": [20, 20, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "paint"}]}
    ]})");
    Image frame = DrawFrame();
    // Half red over the blue wall gives (0.5, 0, 0.5). Had the pane been drawn first, it would
    // have blended with the black clear colour and not with the wall.
    ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {0.5f, 0, 0.5f}, "glass over the wall");
    ExpectColorNear(PixelAt(frame, {5, 5}), {0, 0, 1}, "wall alone");
}

// A see-through pane shrunk to nothing (a scale animation's end) is not drawn, and the frame
// goes on with what else is there.
TEST_F(RenderTest, TransparentMeshFlattenedToNothingIsLeftOut) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Glass", "components": [{"type": "Material", "id": "glass", "color": [1, 0, 0, 0.5], "unlit": true}]},
      {"name": "Paint", "components": [{"type": "Material", "id": "paint", "color": [0, 0, 1, 1], "unlit": true}]},
      {"name": "Pane", "transform": {"position": [0, 0, 4], "scale": [1, 1, 0]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "glass"}]},
      {"name": "Wall", "transform": {"position": [0, 0, 8], "scale": [20, 20, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "paint"}]}
    ]})");
    // With a z scale of 0 the pane's matrix has no inverse, so whatever needs one cannot be worked
    // out for it. Its front would still measure one by one unit and face the camera, so pure blue
    // at the centre shows that the pane was skipped and that the wall was drawn all the same.
    Image frame = DrawFrame();
    ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {0, 0, 1}, "the wall where the pane was");
}

TEST_F(RenderTest, SpriteTintMultipliesThePictureAndHonoursThePivot) {
    Load(kCameraOnly);
    SceneObject* o = rt.CreateObject("Sign");
    o->transform.localPosition = {0, 0, 5};
    auto* s = o->AddComponent<SpriteRenderer>();
    // Left half of the picture grey, right half white; pivot at the bottom-left corner.
    Image picture{4, 2, std::vector<std::uint8_t>(32, 255)};
    // Changes only the three colour channels of the left two columns, so the alpha there stays 255
    // and the grey half is as solid as the white one.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            for (int c = 0; c < 3; ++c) picture.rgba[(y * 4 + x) * 4 + c] = 128;
    // Four by two pixels at 2 per unit make 2 x 1 units. With the pivot at (0, 0) the sprite
    // covers x from 0 to 2 and y from 0 to 1 of its object, so 0.5 is grey, 1.5 is white and -0.3
    // lies outside.
    s->sprite = Sprite::FromImage(picture, 2, {0, 0});
    s->color = {1, 0.5f, 0, 1};
    Image frame = DrawFrame();
    // The tint multiplies channel by channel: 128 * 1, 128 * 0.5 = 64 and 128 * 0 for the grey
    // half.
    ExpectColorNear(PixelAt(frame, ScreenPointOf({0.5f, 0.5f, 5})), {128 / 255.0f, 64 / 255.0f, 0}, "grey half");
    ExpectColorNear(PixelAt(frame, ScreenPointOf({1.5f, 0.5f, 5})), {1, 0.5f, 0}, "white half");
    ExpectColorNear(PixelAt(frame, ScreenPointOf({-0.3f, 0.5f, 5})), {0, 0, 0}, "left of the pivot");
}

TEST_F(RenderTest, PhotoHasTheRequestedSizeOpaqueAlphaAndTopRowFirst) {
    Load(R"({"objects": [
      {"id": "cam", "name": "Camera", "components": [{"type": "Camera", "clearColor": [0.2, 0.2, 0.2, 0.3]}]},
      {"name": "Red", "components": [{"type": "Material", "id": "red", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Blue", "components": [{"type": "Material", "id": "blue", "color": [0, 0, 1, 1], "unlit": true}]},
      {"name": "High", "transform": {"position": [0, 1, 4], "scale": [8, 1.5, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "red"}]},
      {"name": "Low", "transform": {"position": [0, -1, 4], "scale": [8, 1.5, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "blue"}]}
    ]})");
    // One size smaller than the window, one narrow with odd sides, and one larger than the window,
    // so a photo cannot simply be taken through the window's own area.
    for (auto [w, h] : {std::pair{64, 48}, std::pair{17, 31}, std::pair{400, 300}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Image photo = Renderer::Get().RenderToImage(MainCamera(), w, h);
        ASSERT_EQ(photo.width, w);
        ASSERT_EQ(photo.height, h);
        ASSERT_TRUE(photo.Valid());
        // The scene clears with alpha 0.3, so the 255 has to be forced by the photo code. ASSERT
        // ends the test at the first bad pixel and spares thousands of messages.
        for (size_t i = 3; i < photo.rgba.size(); i += 4) ASSERT_EQ(photo.rgba[i], 255) << "pixel " << i / 4;
        ExpectColorNear(PixelAt(photo, {w / 2.0f, h * 0.75f}), {1, 0, 0}, "upper half");
        ExpectColorNear(PixelAt(photo, {w / 2.0f, h * 0.25f}), {0, 0, 1}, "lower half");
        // Indexes the buffer directly, without the turning over that PixelAt does. A quarter of
        // the way down in memory must be the red, upper box.
        EXPECT_EQ(photo.rgba[(static_cast<size_t>(h / 4) * w + w / 2) * 4], 255) << "row 0 is the top";
    }
    // Taking photos of other sizes must leave the size that the rest of the program sees as it
    // was.
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
}

// The headless window is drawn into directly while it has the size it opened at, and through
// a target of the frame's size otherwise: at every size the whole frame is there, read back
// after the swap, with near things in front of far ones whichever is drawn first.
TEST_F(RenderTest, WholeFrameIsReadableWithDepthAtEverySizeTheWindowTakes) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Red", "components": [{"type": "Material", "id": "red", "color": [1, 0, 0, 1], "unlit": true}]},
      {"name": "Green", "components": [{"type": "Material", "id": "green", "color": [0, 1, 0, 1], "unlit": true}]},
      {"name": "Blue", "components": [{"type": "Material", "id": "blue", "color": [0, 0, 1, 1], "unlit": true}]},
      {"name": "Near Left", "transform": {"position": [-0.6, 0, 4], "scale": [0.5, 0.5, 0.5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "blue"}]},
      {"name": "Far Wall", "transform": {"position": [0, 0, 8], "scale": [40, 40, 1]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "red"}]},
      {"name": "Near Right", "transform": {"position": [0.6, 0, 4], "scale": [0.5, 0.5, 0.5]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "green"}]}
    ]})");
    // The opening size, then larger, smaller, and the opening size again, so the way back from a
    // separate target to direct drawing is taken too.
    for (auto [w, h] : {std::pair{kWidth, kHeight}, std::pair{kWidth + 80, kHeight + 30}, std::pair{100, 80},
                        std::pair{kWidth, kHeight}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        window->Resize(w, h);
        Image frame = DrawFrame();
        ASSERT_EQ(frame.width, w);
        ASSERT_EQ(frame.height, h);
        // The wall is 40 units wide and fills the view, so the corners must be red. A frame drawn
        // or copied at an earlier size would leave one of them wrong.
        ExpectColorNear(PixelAt(frame, {2, 2}), {1, 0, 0}, "bottom-left corner");
        ExpectColorNear(PixelAt(frame, {w - 3.0f, h - 3.0f}), {1, 0, 0}, "top-right corner");
        // The small boxes are half a unit deep, which puts their fronts at 3.75. One is listed
        // before the wall and one after it, so only a working depth test lets both be seen.
        ExpectColorNear(PixelAt(frame, ScreenPointOf({-0.6f, 0, 3.75f})), {0, 0, 1}, "near box listed before the wall");
        ExpectColorNear(PixelAt(frame, ScreenPointOf({0.6f, 0, 3.75f})), {0, 1, 0}, "near box listed after the wall");
    }
}

TEST_F(RenderTest, PhotoOfADisabledCameraUsesThatCameraAlone) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Photo Camera", "active": false, "transform": {"position": [0, 0, 10], "rotation": [0, 180, 0]},
       "components": [{"type": "Camera", "clearColor": [0, 1, 0, 1]}]}
    ]})");
    // Puts the normal camera's black picture on the screen first, so that the last check can tell
    // whether the photo overwrote it.
    rt.Frame();
    Camera& photoCamera = *rt.FindObject("Photo Camera")->GetComponent<Camera>();
    // The object is inactive, so ordinary frames leave this camera out; asking for a photo by
    // reference has to work regardless. Green can only be its own clear colour.
    Image photo = Renderer::Get().RenderToImage(photoCamera, 32, 32);
    ExpectColorNear(PixelAt(photo, {16, 16}), {0, 1, 0}, "the photo camera's clear colour");
    ExpectColorNear(PixelAt(Renderer::Get().ReadScreen(), {80, 60}), {0, 0, 0}, "screen unchanged");
}

// What the window shows is the frame ReadScreen gives, pixel for pixel, also after the window
// changes size (the frame is drawn without the swap, so the window's back buffer still holds it).
// The headless driver keeps the window's first surface, so the new size stays inside it.
TEST_F(RenderTest, TheWindowShowsTheFrameExactly) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0.1, 0.3, 0.6, 1]}]},
      {"name": "Light", "transform": {"rotation": [50, 30, 0]}, "components": [{"type": "DirectionalLight"}]},
      {"name": "Box", "transform": {"position": [0.4, -0.2, 4], "rotation": [20, 35, 0]},
       "components": [{"type": "MeshRenderer", "mesh": "Box"}]}
    ]})");
    for (auto [w, h] : {std::pair{kWidth, kHeight}, std::pair{96, 90}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        window->Resize(w, h);
        // Calls the drawing alone. Running a whole frame would also swap, after which the contents
        // of the back buffer cannot be relied on.
        Renderer::Get().Draw();
        Image frame = Renderer::Get().ReadScreen();
        ASSERT_EQ(frame.width, w);
        ASSERT_EQ(frame.height, h);
        std::vector<std::uint8_t> shown(static_cast<size_t>(w) * h * 4);
        // Reads the window's own framebuffer and not the renderer's copy, since the test is about
        // the two being the same.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        int differing = 0;
        // GL gives the bottom row first and the image has its top row first, so row y is compared
        // with row h - 1 - y. Alpha is left out. The differing bytes are counted, which gives one
        // message instead of one for each byte.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    differing += shown[(static_cast<size_t>(y) * w + x) * 4 + c] !=
                                 frame.rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + c];
        EXPECT_EQ(differing, 0);
        ExpectColorNear(PixelAt(frame, {2, 2}), {0.1f, 0.3f, 0.6f}, "the clear colour in a corner");
    }
}

TEST_F(RenderTest, StatsCountDrawCallsAndTrianglesOfTheFrame) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "A", "transform": {"position": [0, 0, 5]}, "components": [{"type": "MeshRenderer", "mesh": "Box"}]},
      {"name": "B", "transform": {"position": [1, 0, 5]}, "components": [{"type": "MeshRenderer", "mesh": "Quad"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer", "mesh": "Sphere"}]}
    ]})");
    // The drawer adds its own numbers to the frame's, as a UI that draws by itself would. It
    // captures nothing, so it holds no reference to this test's locals.
    Renderer::Get().SetUiDrawer([] { Renderer::Get().AddStats(2, 4); });
    rt.Frame();
    EXPECT_EQ(Renderer::Get().stats().drawCalls, 2 + 2);
    // A box has 12 triangles and a quad 2; the UI reports 4 more. The inactive sphere would show
    // up here at once.
    EXPECT_EQ(Renderer::Get().stats().triangles, 12 + 2 + 4);
    Renderer::Get().RenderToImage(MainCamera(), 16, 16);
    EXPECT_EQ(Renderer::Get().stats().drawCalls, 4) << "photos are not counted";
}

TEST_F(RenderTest, ParticlesShowWhereTheyFly) {
    Load(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "Sparks", "transform": {"position": [0, -0.5, 4]},
       "components": [{"type": "ParticleEmitter", "startColor": [1, 1, 0, 1], "rate": 120, "lifetime": 2,
                       "speed": 0.5, "size": 0.4, "spread": 0}]}
    ]})");
    // Gives the emitter time to fill its path before the picture is taken; a single frame would
    // show little above it.
    rt.RunFrames(60);
    Image frame = DrawFrame();
    Color above = PixelAt(frame, ScreenPointOf({0, -0.5f + 0.3f, 4}));
    EXPECT_GT(above.r, 0.5f);
    EXPECT_GT(above.g, 0.5f);
    // Without spread the particles leave in one direction. At 0.4 across they reach 0.2 below the
    // emitter, so a point 0.4 below must stay black.
    ExpectColorNear(PixelAt(frame, ScreenPointOf({0, -0.5f - 0.4f, 4})), {0, 0, 0}, "nothing below the emitter");
}

// Sprites and particles that turn up only after frames that showed none are drawn from
// their first frame on (their program is made when first needed), in frames and photos.
TEST(RenderLateQuads, SpritesAndParticlesTurningUpAfterFramesWithoutAnyAreDrawn) {
    struct Case {
        const char* name;
        bool particles;
        bool photo;
    };
    const Case cases[] = {{"sprite", false, false}, {"particles", true, false}, {"sprite in a photo", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A runtime and window of its own for each case, so that the first sprite or particle is
        // truly the first there and an earlier case cannot have prepared the drawing.
        Runtime fresh;
        fresh.clock().SetFixedStep(true);
        ASSERT_NE(Window::Open(kWidth, kHeight, "render test, late sprites"), nullptr);
        SceneFile::LoadDocument(Json::parse(kCameraOnly), "fixture", nullptr);
        // These frames have neither sprites nor particles; the object is added only after them.
        fresh.RunFrames(2);
        SceneObject* o = fresh.CreateObject("Late");
        o->transform.localPosition = {0, 0, 4};
        if (c.particles) {
            auto* e = o->AddComponent<ParticleEmitter>();
            e->startColor = {1, 0.5f, 0, 1};
            // A high rate and no speed: particles of size 1 pile up on the emitter within the
            // first frame and cover the centre of the picture.
            e->rate = 600;
            e->speed = 0;
            e->size = 1;
            fresh.RunFrames(1);
        } else {
            o->AddComponent<SpriteRenderer>()->sprite = SolidPicture({1, 0.5f, 0, 1}, 2);
        }
        Camera& camera = *fresh.FindObject("Camera")->GetComponent<Camera>();
        Image frame;
        // For a photo no frame runs after the sprite is made, so the photo itself is the first
        // drawing that needs it.
        if (c.photo) {
            frame = Renderer::Get().RenderToImage(camera, kWidth, kHeight);
        } else {
            fresh.Frame();
            frame = Renderer::Get().ReadScreen();
        }
        ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {1, 0.5f, 0}, "where it is");
        ExpectColorNear(PixelAt(frame, {2, 2}), {0, 0, 0}, "the corner");
    }
}

// --- without GL ---

// A multisampled window is drawn into directly; while frames are kept readable the frame is
// still read back after the swap, and slanted edges are smoothed by the window's samples.
// Otherwise no copy of the frame is kept at all.
TEST(RenderIntoMultisampledWindow, FrameIsReadableAfterTheSwapWithSmoothEdgesOnlyWhenAsked) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    // The request has to come before the window opens. It is set back straight afterwards, ahead
    // of the assertion, so that windows opened by later tests get the usual number even if this
    // one fails.
    Window::RequestSamples(4);
    Window* window = Window::Open(kWidth, kHeight, "multisampled window");
    Window::RequestSamples(Window::kDefaultSamples);
    ASSERT_NE(window, nullptr);
    SceneFile::LoadDocument(Json::parse(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [0, 0, 0, 1]}]},
      {"name": "White", "components": [{"type": "Material", "id": "white", "color": [1, 1, 1, 1], "unlit": true}]},
      {"name": "Tilted Box", "transform": {"position": [0, 0, 5], "rotation": [0, 0, 20]},
       "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "white"}]}
    ]})"), "fixture", nullptr);
    // Asks the window what it really got, since a driver may grant fewer samples or none. The
    // checks that depend on samples run only when there are some.
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    rt.Frame();
    if (samples > 0) {
        EXPECT_FALSE(Renderer::Get().ReadScreen().Valid()) << "no copy kept of a frame nobody asked to read";
    }
    // Switched on for a single frame and off again before the assertions, so a failing one cannot
    // leave it on for other tests.
    Renderer::Get().KeepFramesReadable(true);
    rt.Frame();
    Image frame = Renderer::Get().ReadScreen();
    Renderer::Get().KeepFramesReadable(false);
    ASSERT_TRUE(frame.Valid());
    ExpectColorNear(PixelAt(frame, {kWidth / 2.0f, kHeight / 2.0f}), {1, 1, 1}, "box");
    ExpectColorNear(PixelAt(frame, {4, 4}), {0, 0, 0}, "background");
    // Scene and background are pure white and black and the box is unlit, so a value between 20
    // and 235 comes from a pixel partly covered: one sample of four gives about 64. The tilt
    // matters, because an edge running along the pixel grid could leave none. Only the red byte of
    // each pixel is looked at.
    int between = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4)
        if (frame.rgba[i] > 20 && frame.rgba[i] < 235) ++between;
    if (samples > 0) {
        EXPECT_GT(between, 20) << "edge pixels partly covered";
    }
}

TEST(RenderWithoutWindow, FramesRunAndPhotosAreBlack) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    SceneFile::LoadDocument(Json::parse(R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "clearColor": [1, 1, 1, 1]}]},
      {"name": "Box", "transform": {"position": [0, 0, 5]}, "components": [{"type": "MeshRenderer"}]}
    ]})"), "fixture", nullptr);
    // No window was opened here, so the frames have to run without touching GL: nothing is counted
    // as drawn and there is no screen to read.
    rt.RunFrames(3);
    Renderer& renderer = Renderer::Get();
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_FALSE(renderer.ReadScreen().Valid());
    // The photo still has the size asked for and is solid black, although the camera clears to
    // white. Callers therefore get a valid image and need no special case.
    Image photo = renderer.RenderToImage(*rt.FindObject("Camera")->GetComponent<Camera>(), 8, 4);
    ASSERT_TRUE(photo.Valid());
    EXPECT_EQ(photo.rgba[0], 0);
    EXPECT_EQ(photo.rgba[3], 255);
}

struct BoundsCase {
    const char* name;
    MeshKind mesh;
    Vec3 position, euler, scale;
    Vec3 center, size;
};

TEST(RenderBounds, WorldBoundsFollowTheTransform) {
    // A quarter turn about y swaps the x and z sizes, so 2, 3, 4 becomes 4, 3, 2; one about z lays
    // the cylinder along x. The plane measures 10 units before scaling, hence 5 at half scale.
    // Plane and quad are flat, so one of their sizes is 0.
    const std::vector<BoundsCase> cases = {
        {"unit box", MeshKind::Box, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {"scaled, moved box", MeshKind::Box, {1, 2, 3}, {0, 0, 0}, {2, 3, 4}, {1, 2, 3}, {2, 3, 4}},
        {"box turned a quarter", MeshKind::Box, {0, 0, 0}, {0, 90, 0}, {2, 3, 4}, {0, 0, 0}, {4, 3, 2}},
        {"sphere", MeshKind::Sphere, {0, 1, 0}, {0, 0, 0}, {2, 2, 2}, {0, 1, 0}, {2, 2, 2}},
        {"cylinder is two high", MeshKind::Cylinder, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 2, 1}},
        {"cylinder lying down", MeshKind::Cylinder, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {2, 1, 1}},
        {"plane", MeshKind::Plane, {0, 0, 0}, {0, 0, 0}, {0.5f, 1, 0.5f}, {0, 0, 0}, {5, 0, 5}},
        {"quad", MeshKind::Quad, {0, 0, 2}, {0, 0, 0}, {3, 1, 1}, {0, 0, 2}, {3, 1, 0}},
    };
    Runtime rt;
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = rt.CreateObject(c.name);
        o->transform.localPosition = c.position;
        o->transform.SetLocalEulerAngles(c.euler);
        o->transform.localScale = c.scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = c.mesh;
        // Asked for right after the transform was set, with no frame in between, so the bounds
        // must come from the current values and not from ones kept at the last frame.
        Bounds b = r->WorldBounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.center[i], c.center[i], 1e-3f) << "axis " << i;
            EXPECT_NEAR(b.size[i], c.size[i], 1e-3f) << "axis " << i;
        }
    }
}

TEST(RenderBounds, ObjectBoundsTakeInChildrenAndSprites) {
    Runtime rt;
    SceneObject* parent = rt.CreateObject("Parent");
    // The parent's offset carries over to the children: the sphere at local x = 3 has its centre
    // at 13 in the world, and its radius of 0.5 takes it to 13.5.
    parent->transform.localPosition = {10, 0, 0};
    parent->AddComponent<MeshRenderer>();
    SceneObject* child = rt.CreateObject("Child", &parent->transform);
    child->transform.localPosition = {3, 0, 0};
    child->AddComponent<MeshRenderer>()->mesh = MeshKind::Sphere;
    SceneObject* sign = rt.CreateObject("Sign", &parent->transform);
    sign->transform.localPosition = {0, 2, 0};
    // No scale is given, so the default applies: 200 x 100 pixels come out as 2 x 1 units. The
    // buffer holds 200 * 100 * 4 = 80000 bytes.
    sign->AddComponent<SpriteRenderer>()->sprite = Sprite::FromImage(Image{200, 100, std::vector<std::uint8_t>(80000, 255)});
    SceneObject* hidden = rt.CreateObject("Hidden", &parent->transform);
    hidden->transform.localPosition = {0, -50, 0};
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);

    Bounds b = Renderer::ObjectBounds(*parent);
    // Box 9.5..10.5, sphere to 13.5, sprite 2 x 1 units about (10, 2); the hidden box is left out.
    EXPECT_NEAR(b.min().x, 9, 1e-4f);
    EXPECT_NEAR(b.max().x, 13.5f, 1e-4f);
    // The parent's own box sets the lowest point. The inactive child at y = -50 would have pulled
    // it down to -50.5.
    EXPECT_NEAR(b.min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.5f, 1e-4f);

    SceneObject* empty = rt.CreateObject("Empty");
    empty->transform.localPosition = {1, 2, 3};
    // An object with nothing to draw gives a point at its own position and not at the world's
    // origin, so it can still be placed or aimed at.
    Bounds none = Renderer::ObjectBounds(*empty);
    EXPECT_EQ(none.center, Vec3(1, 2, 3));
    EXPECT_EQ(none.size, Vec3(0));
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the mesh.
TEST(RenderMeshes, EveryTriangleWindsOutward) {
    for (MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Plane, MeshKind::Quad}) {
        const MeshData& mesh = BuiltinMesh(kind);
        SCOPED_TRACE(static_cast<int>(kind));
        // A mesh without triangles would pass the loop below without a single check.
        ASSERT_GT(mesh.triangleCount(), 0);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product of two edges points to the side from which the corners run the
            // right way round. A positive dot product with the summed normals means that side is
            // the outer one; a triangle without area gives 0 and fails too.
            Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
        }
    }
}

// --- particles ---

TEST(Particles, SameSeedSameParticlesAndStopLetsThemLiveOut) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    // The emitters differ only in name and seed. The spread gives the random numbers something to
    // decide: without it the seeds could not be told apart by direction.
    auto makeEmitter = [&](const char* name, int seed) {
        auto* e = rt.CreateObject(name)->AddComponent<ParticleEmitter>();
        e->seed = seed;
        e->rate = 30;
        e->lifetime = 1;
        e->spread = 60;
        return e;
    };
    ParticleEmitter* a = makeEmitter("A", 5);
    ParticleEmitter* b = makeEmitter("B", 5);
    ParticleEmitter* c = makeEmitter("C", 6);
    rt.RunFrames(30);  // half a second at 30 a second
    // Half a second at 30 a second makes 15. One more or less is allowed, because the time step is
    // added up in floating point.
    ASSERT_GE(a->particles().size(), 14u);
    ASSERT_LE(a->particles().size(), 16u);
    ASSERT_EQ(b->particles().size(), a->particles().size());
    // Compared exactly, without a tolerance: the same seed has to give the same bits, so that a
    // run can be repeated.
    for (size_t i = 0; i < a->particles().size(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_NE(a->particles().back().velocity, c->particles().back().velocity);

    a->SetStartColor({0, 1, 0, 1});
    // Two frames at this rate add about one particle. New ones go to the end of the list, so the
    // last has the new colour and the first is the oldest.
    rt.RunFrames(2);
    EXPECT_EQ(a->particles().front().color, Color(1, 1, 1, 1)) << "old particles keep their colour";
    EXPECT_EQ(a->particles().back().color, Color(0, 1, 0, 1));

    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    size_t live = a->particles().size();
    // The oldest particle is about 32 frames old at the stop, the youngest nearly new, and a life
    // lasts 60 frames. After 40 more the oldest are gone and the youngest remain; after another 60
    // nothing can be left.
    rt.RunFrames(40);
    EXPECT_LT(a->particles().size(), live);
    EXPECT_GT(a->particles().size(), 0u);
    rt.RunFrames(60);
    EXPECT_TRUE(a->particles().empty());
    // Stopping is not final: the same emitter makes particles again once it is told to play.
    a->Play();
    rt.RunFrames(10);
    EXPECT_FALSE(a->particles().empty());
}

TEST(Particles, PlayOnCreateOffWaitsForPlay) {
    Runtime rt;
    rt.clock().SetFixedStep(true);
    SceneFile::LoadDocument(Json::parse(R"({"objects": [
      {"name": "Fog", "components": [{"type": "ParticleEmitter", "playOnCreate": false, "rate": 60}]}
    ]})"), "fixture", nullptr);
    auto* e = rt.FindObject("Fog")->GetComponent<ParticleEmitter>();
    // At a rate of 60 an emitter that was running would have made about ten particles by now, so
    // the empty list means that it never started.
    rt.RunFrames(10);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_TRUE(e->particles().empty());
}

// --- sprites in scene files ---

TEST(SpriteField, EmptyMeansNoneAndAMissingPictureNamesItsPath) {
    Runtime rt;
    SceneFile::LoadDocument(Json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": ""}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": null}]}
    ]})"), "fixture", nullptr);
    // An empty text and null lead to the same result, a renderer without a sprite, and neither
    // stops the document from loading.
    EXPECT_EQ(rt.FindObject("A")->GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(rt.FindObject("B")->GetComponent<SpriteRenderer>()->sprite, nullptr);
    // FAIL is reached only if the load returns normally. Just ContentError is caught, so another
    // kind of exception also fails the test; the message must hold the path as written in the
    // scene, so that the faulty entry can be found.
    try {
        SceneFile::LoadDocument(Json::parse(R"({"objects": [
          {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/No Such Thing"}]}
        ]})"), "fixture", nullptr);
        FAIL() << "a missing picture loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Pictures/No Such Thing"), std::string::npos) << e.what();
    }
}

}  // namespace
