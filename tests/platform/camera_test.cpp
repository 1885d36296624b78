// Camera maths: world points to screen pixels and back, in perspective and orthographic
// views, for cameras placed and turned in the left-handed frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"

using namespace platform;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(kWidth, kHeight);
        camera = rt.CreateObject("Camera")->AddComponent<Camera>();
    }
    void TearDown() override { Screen::SetSize(1280, 720); }

    void Place(Vec3 position, Vec3 euler) {
        camera->transform().localPosition = position;
        camera->transform().SetLocalEulerAngles(euler);
    }
    // How far a point lies off a ray's line, and how far along it.
    static float OffLine(const Ray& r, Vec3 p) { return glm::length(glm::cross(p - r.origin, r.direction)); }

    Runtime rt;
    Camera* camera = nullptr;
};

struct Pose {
    Vec3 position;
    Vec3 euler;
};

const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 1.5f, -2}, {0, 90, 0}},
    {{-1, 4, 2}, {35, -120, 0}},
    {{0.5f, -2, 7}, {-20, 10, 30}},
};

// Points given in the camera's own frame (right, up, forward), so each lies in view.
const Vec3 kLocalPoints[] = {{0, 0, 5}, {1.2f, -0.7f, 3}, {-4, 2, 12}, {0.01f, 0.02f, 0.5f}, {20, -10, 150}};

TEST_F(CameraTest, PerspectiveScreenPointsRoundTripThroughTheWorld) {
    for (const Pose& pose : kPoses) {
        Place(pose.position, pose.euler);
        for (Vec3 local : kLocalPoints) {
            SCOPED_TRACE(testing::Message() << "euler " << pose.euler.x << "," << pose.euler.y << "," << pose.euler.z
                                            << " point " << local.x << "," << local.y << "," << local.z);
            Vec3 world = camera->transform().TransformPoint(local);
            Vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f * local.z);

            Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_LT(OffLine(ray, world), 2e-4f * local.z);
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0) << "the point must lie ahead of the ray";
            // The ray starts on the near plane.
            EXPECT_NEAR(glm::dot(ray.origin - pose.position, camera->transform().forward()), camera->nearClip, 1e-4f);

            Vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - world), 2e-4f * local.z);
        }
    }
}

TEST_F(CameraTest, PerspectiveMapsTheViewEdgesToTheScreenEdges) {
    Place({1, 2, 3}, {0, 0, 0});
    camera->fieldOfView = 60;
    float depth = 10;
    float halfHeight = depth * std::tan(glm::radians(30.0f));
    float halfWidth = halfHeight * kWidth / kHeight;
    struct Case {
        Vec3 local;
        Vec2 pixels;
    };
    const Case cases[] = {
        {{0, 0, depth}, {kWidth / 2.0f, kHeight / 2.0f}},
        {{0, halfHeight, depth}, {kWidth / 2.0f, kHeight}},     // top edge: y grows upwards
        {{halfWidth, 0, depth}, {kWidth, kHeight / 2.0f}},      // +x is to the right
        {{-halfWidth, -halfHeight, depth}, {0, 0}},             // origin bottom-left
    };
    for (const Case& c : cases) {
        Vec3 screen = camera->WorldToScreenPoint(Vec3(1, 2, 3) + c.local);
        EXPECT_NEAR(screen.x, c.pixels.x, 0.05f);
        EXPECT_NEAR(screen.y, c.pixels.y, 0.05f);
        EXPECT_NEAR(screen.z, depth, 1e-3f);
    }
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDistance) {
    Place({0, 0, 0}, {0, 90, 0});  // looking along +x
    EXPECT_NEAR(camera->WorldToScreenPoint({-5, 0, 0}).z, -5, 1e-4f);
    EXPECT_NEAR(camera->WorldToScreenPoint({5, 0, 0}).z, 5, 1e-4f);
}

TEST_F(CameraTest, OrthographicRaysRunParallelToTheViewAndCoverTheSize) {
    for (const Pose& pose : kPoses) {
        Place(pose.position, pose.euler);
        camera->orthographic = true;
        camera->orthographicSize = 4;
        const Transform& t = camera->transform();
        float halfWidth = 4.0f * kWidth / kHeight;
        struct Case {
            Vec2 pixels;
            Vec2 offset;  // right, up from the view's centre line
        };
        const Case cases[] = {
            {{kWidth / 2.0f, kHeight / 2.0f}, {0, 0}},
            {{0, 0}, {-halfWidth, -4}},
            {{kWidth, kHeight}, {halfWidth, 4}},
            {{kWidth * 0.75f, kHeight * 0.25f}, {halfWidth / 2, -2}},
        };
        for (const Case& c : cases) {
            Ray ray = camera->ScreenPointToRay(c.pixels);
            EXPECT_GT(glm::dot(ray.direction, t.forward()), 0.99999f);
            Vec3 rel = ray.origin - t.position();
            EXPECT_NEAR(glm::dot(rel, t.right()), c.offset.x, 1e-3f);
            EXPECT_NEAR(glm::dot(rel, t.up()), c.offset.y, 1e-3f);
            EXPECT_NEAR(glm::dot(rel, t.forward()), camera->nearClip, 1e-3f);
        }
        for (Vec3 local : kLocalPoints) {
            if (std::abs(local.x) > halfWidth || std::abs(local.y) > 4) continue;
            Vec3 world = t.TransformPoint(local);
            Vec3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            // Depth does not shrink anything: the pixel depends on right and up alone.
            EXPECT_NEAR(screen.x, (local.x / halfWidth + 1) * 0.5f * kWidth, 0.05f);
            EXPECT_NEAR(screen.y, (local.y / 4 + 1) * 0.5f * kHeight, 0.05f);
            EXPECT_LT(OffLine(camera->ScreenPointToRay({screen.x, screen.y}), world), 1e-3f);
            EXPECT_LT(glm::length(camera->ScreenToWorldPoint(screen) - world), 1e-3f);
        }
    }
}

TEST_F(CameraTest, MainIsTheActiveCameraOfLowestDepth) {
    auto* second = rt.CreateObject("Second")->AddComponent<Camera>();
    second->depth = -1;
    EXPECT_EQ(Camera::Main(), second);
    second->object().SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
    camera->drawOverUI = true;
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, NarrowScreensWidenTheViewToTheMinimumAcross) {
    camera->fieldOfView = 60;
    camera->minHorizontalFieldOfView = 70;
    auto horizontalSpan = [&] {
        Vec3 left = camera->ScreenPointToRay({0, Screen::height() / 2.0f}).direction;
        Vec3 right = camera->ScreenPointToRay({float(Screen::width()), Screen::height() / 2.0f}).direction;
        return glm::degrees(std::acos(glm::dot(left, right)));
    };
    const struct { int w, h; float across, vertical; } cases[] = {
        {1280, 720, 91.5f, 60},   // wide enough already: untouched
        {720, 1280, 70, 102.3f},  // portrait: widened until it spans 70 degrees
    };
    for (auto c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(horizontalSpan(), c.across, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(camera->effectiveFieldOfView(), c.vertical, 0.5f) << c.w << "x" << c.h;
    }
}

}  // namespace

namespace {

struct FovCase {
    int width, height;
    float vertical;  // expected effective vertical field of view
};

// 60 degrees up and down, at least 70 across, but never more than 80 up and down.
Camera* CappedCamera(Runtime& rt) {
    Camera* camera = rt.CreateObject("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->minHorizontalFieldOfView = 70;
    camera->maxFieldOfView = 80;
    return camera;
}

// A tall screen sees less across instead of a band of room between floor and ceiling.
TEST(CameraFieldOfView, WidensOnNarrowScreensUpToItsCap) {
    Runtime rt;
    Camera* camera = CappedCamera(rt);
    const float wideVertical = glm::degrees(2 * std::atan(std::tan(glm::radians(35.0f)) / (720.0f / 1280.0f)));
    const FovCase cases[] = {{1280, 720, 60}, {1024, 768, 60}, {720, 1280, 80}, {1080, 2400, 80}, {320, 480, 80}};
    for (const FovCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(camera->effectiveFieldOfView(), c.vertical, 0.01f) << c.width << "x" << c.height;
    }
    camera->maxFieldOfView = 0;
    Screen::SetSize(720, 1280);
    EXPECT_NEAR(camera->effectiveFieldOfView(), wideVertical, 0.01f) << "without a cap the width is kept";
    Screen::SetSize(1280, 720);
}

// With a floor under the capped width, a screen taller than 9:16 keeps 50 degrees across and
// grows in height instead; screens the cap leaves wide enough are as before.
TEST(CameraFieldOfView, CapGivesWayOnScreensItWouldLeaveTooNarrow) {
    Runtime rt;
    Camera* camera = CappedCamera(rt);
    camera->minCappedHorizontalFieldOfView = 50;
    auto across = [&] {
        float v = glm::radians(camera->effectiveFieldOfView());
        return glm::degrees(2 * std::atan(std::tan(v / 2) * camera->aspect()));
    };
    const FovCase cases[] = {{1280, 720, 60}, {720, 1280, 80}, {320, 480, 80}, {1080, 2400, 92.0f}, {1080, 2340, 90.6f}};
    for (const FovCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(camera->effectiveFieldOfView(), c.vertical, 0.1f) << c.width << "x" << c.height;
        EXPECT_GE(across(), 49.99f) << c.width << "x" << c.height;
    }
    Screen::SetSize(200, 2000);
    EXPECT_LE(camera->effectiveFieldOfView(), 150.0f) << "a needle-thin screen stays a perspective view";
    Screen::SetSize(1280, 720);
}

}  // namespace

// A box is left out of a view only when the whole of it lies beyond one side of what the camera
// sees; one that straddles an edge, or stands around the camera, is drawn.
TEST_F(CameraTest, BoxesWhollyOutOfViewAreLeftOutAndBoxesThatReachIntoItAreKept) {
    Place({0, 1, 0}, {0, 0, 0});
    const Mat4 viewProjection = camera->ViewProjection();
    const Vec3 f = camera->transform().forward(), r = camera->transform().right();
    struct Case {
        const char* what;
        Vec3 center;
        Vec3 size;
        bool outside;
    } cases[] = {
        {"in front", Vec3(0, 1, 0) + f * 5.0f, {1, 1, 1}, false},
        {"behind", Vec3(0, 1, 0) - f * 5.0f, {1, 1, 1}, true},
        {"far to the right", Vec3(0, 1, 0) + f * 2.0f + r * 40.0f, {1, 1, 1}, true},
        {"across the right edge", Vec3(0, 1, 0) + f * 2.0f + r * 40.0f, {82, 1, 82}, false},
        {"around the camera", {0, 1, 0}, {2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        // The box is given in its own space and placed by a model matrix, as a model's mesh is.
        Mat4 model = glm::translate(Mat4(1), c.center);
        EXPECT_EQ(OutsideView(viewProjection * model, Bounds{Vec3(0), c.size}), c.outside) << c.what;
    }
}
