// The item camera's widening: wide screens keep the authored angle, narrow ones widen just
// enough that the required half width shows at the models' distance.
#include <gtest/gtest.h>

#include <cmath>

#include "inventory/preview_camera_fit.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/screen.h"

using namespace hollowmere;

namespace {

// Half the width a camera of this vertical angle shows at a distance, on this screen shape.
float HalfWidthShown(float fieldOfView, float aspect, float distance) {
    return std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f) * distance * aspect;
}

}  // namespace

TEST(PreviewCameraFitTest, NarrowScreensWidenTheViewJustEnough) {
    PreviewCameraFit fit;
    fit.fieldOfView = 30;
    fit.halfWidth = 0.46f;
    fit.distance = 1.5f;
    struct Case {
        float aspect;
        bool widened;
    };
    for (const Case& c : {Case{16.0f / 9.0f, false}, Case{2400.0f / 1080.0f, false}, Case{1.0f, true},
                          Case{9.0f / 16.0f, true}}) {
        const float fov = fit.FieldOfViewFor(c.aspect);
        if (c.widened) {
            EXPECT_GT(fov, 30.0f) << c.aspect;
            EXPECT_NEAR(HalfWidthShown(fov, c.aspect, 1.5f), 0.46f, 1e-4f) << c.aspect;
        } else {
            EXPECT_EQ(fov, 30.0f) << c.aspect;
            EXPECT_GE(HalfWidthShown(fov, c.aspect, 1.5f), 0.46f) << c.aspect;
        }
    }
}

// Shown on an upright screen, the camera takes the widened angle, and follows a turn.
TEST(PreviewCameraFitTest, TheCameraFollowsTheScreenWhileShown) {
    platform::Runtime rt;
    rt.clock().SetFixedStep(true);
    platform::Screen::SetSize(720, 1280);
    platform::SceneObject* o = rt.CreateObject("Panel Camera");
    auto* camera = o->AddComponent<platform::Camera>();
    auto* fit = o->AddComponent<PreviewCameraFit>();
    rt.Frame();
    EXPECT_NEAR(camera->fieldOfView, fit->FieldOfViewFor(720.0f / 1280.0f), 1e-4f);
    platform::Screen::SetSize(1280, 720);
    rt.Frame();
    EXPECT_EQ(camera->fieldOfView, 30.0f);
}
