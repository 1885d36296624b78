// The developer overlay: its line of figures, what it measures in a running scene, and that
// it stays out of the way of touches and scene changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/stats_overlay.h"
#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/ui_system.h"

using namespace platform;

namespace {

// Asks the heap for memory every frame while it is enabled.
class StatsTestAllocator : public Component {
public:
    // The new vector is built before the old one is released. Each frame asks the heap twice, for
    // the vector object and for its three ints.
    void Update() override { kept = std::make_unique<std::vector<int>>(3, 1); }
    std::unique_ptr<std::vector<int>> kept;
};

// Thirty fixed steps of 1/60 s. RunHalfSecond adds one frame to go past the boundary and not just
// reach it.
constexpr int kHalfSecond = 30;

class StatsOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        ASSERT_NE(Window::Open(320, 240, "stats test"), nullptr);
        // Busy starts inactive, so the scene can first be measured without its allocations.
        SceneFile::LoadDocument(Json::parse(R"({"objects": [
          {"name": "Camera", "components": [{"type": "Camera"}]},
          {"name": "Box", "transform": {"position": [0, 0, 5]}, "components": [{"type": "MeshRenderer"}]},
          {"name": "Busy", "active": false, "components": [{"type": "StatsTestAllocator"}]}
        ]})"), "stats fixture", nullptr);
        overlay = &rt.system<StatsOverlay>();
    }
    // Runs past the next relabelling.
    void RunHalfSecond() { rt.RunFrames(kHalfSecond + 1); }

    Runtime rt;
    StatsOverlay* overlay = nullptr;
};

}  // namespace

// Registration makes the type name known to the loader, which the fixture's document relies on.
REGISTER_COMPONENT(StatsTestAllocator, Component);

TEST(StatsOverlayLine, SaysEachFigureWithItsUnit) {
    // Times are rounded for display: 16.66 becomes 16.7 and 0.4149 becomes 0.41.
    EXPECT_EQ(StatsOverlay::Line(16.66, 0.4149, 24, 0),
              "frame 16.7 ms | logic 0.41 ms | 24 draw calls | 0.0 allocations");
    // 99.6 calls show as 100. 2.25 is exact in binary, so the tie rounds to the even digit and
    // gives 2.2.
    EXPECT_EQ(StatsOverlay::Line(5, 1.5, 99.6, 2.25), "frame 5.0 ms | logic 1.50 ms | 100 draw calls | 2.2 allocations");
}

TEST_F(StatsOverlayTest, ShowsTheDrawCallsAndAllocationsOfTheFramesBefore) {
    // The first half second may still contain start-up work; the label written after the second
    // replaces those figures.
    RunHalfSecond();
    RunHalfSecond();
    // The last frame's count can stand for the label's figure because the scene draws the same
    // things every frame.
    int calls = Renderer::Get().stats().drawCalls;
    EXPECT_NE(overlay->text().find(" | " + std::to_string(calls) + " draw calls"), std::string::npos) << overlay->text();
    EXPECT_NE(overlay->text().find("| 0.0 allocations"), std::string::npos) << overlay->text();

    rt.FindObject("Busy")->SetActive(true);
    RunHalfSecond();
    RunHalfSecond();
    EXPECT_EQ(overlay->text().find("| 0.0 allocations"), std::string::npos) << overlay->text();
}

TEST_F(StatsOverlayTest, LetsTouchesThroughAndOutlivesASceneChange) {
    RunHalfSecond();
    EXPECT_FALSE(rt.system<UiSystem>().IsOverUi({20, 230})) << "the corner under the label";
    rt.LoadSceneNow("Demo Scene");
    RunHalfSecond();
    ASSERT_NE(rt.FindObject("Stats Overlay"), nullptr);
    // The overlay pointer is still used after the load, so the system itself, and not just its
    // label object, must survive the change of scene.
    EXPECT_NE(overlay->text().find("draw calls"), std::string::npos);
}
