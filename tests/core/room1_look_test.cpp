// Room 1 as the player sees it: the view from each spot drawn through the real renderer and
// compared with committed reference frames. With HOLLOWMERE_SHOTS_DIR set, every view is also
// written there as a PNG at phone sizes in both orientations (that is how the screenshots in
// docs/screenshots/ are made), and with HOLLOWMERE_WRITE_REFERENCE set the reference frames
// are written afresh instead of compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/png.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

struct View {
    const char* name;   // file name part
    const char* spot;   // "" for the start
    const char* thing;  // tapped there for a close look, or ""
};

const std::vector<View> kViews = {{"centre", "", ""},
                                  {"table", "Table Spot", ""},
                                  {"note", "Table Spot", "Note"},
                                  {"cabinet", "Cabinet Spot", ""},
                                  {"door", "Door Spot", ""}};
constexpr int kCloseLookFrames = 50;  // the look at a thing has eased in

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : fallback;
}

// Plays to one view from a fresh start at one screen size; the frame drawn there.
platform::Image FrameAt(const View& view, int width, int height) {
    Walkthrough game(1, width, height, /*startUp=*/false);
    EXPECT_NE(platform::Window::Open(width, height, "room 1"), nullptr);
    game.Step();
    game.WaitForFadeIn();
    game.WaitUntilAtSpot();
    if (*view.spot) {
        game.TapObject(view.spot);
        game.WaitUntilAtSpot();
        game.Step(2);
    }
    if (*view.thing) {
        game.TapObject(view.thing);
        game.Step(kCloseLookFrames);
    }
    EXPECT_LE(platform::Renderer::Get().stats().drawCalls, 100) << view.name;
    return platform::Renderer::Get().ReadScreen();
}

struct Difference {
    double meanChannel = 0;  // mean absolute channel difference over the frame
    double farShare = 0;     // share of pixels with a channel off by more than 32
};

Difference Compare(const platform::Image& a, const platform::Image& b) {
    Difference d;
    long total = 0, far = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) {
            int diff = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            total += diff;
            most = std::max(most, diff);
        }
        if (most > 32) ++far;
    }
    double pixels = static_cast<double>(a.rgba.size() / 4);
    d.meanChannel = static_cast<double>(total) / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

// Each view drawn small and compared with its committed frame: the models, their maps and
// the baked light all reach the screen as they did when the frame was made, within the
// draw-call budget. HOLLOWMERE_WRITE_REFERENCE=1 writes the frames instead (look at them).
class Room1Reference : public ::testing::TestWithParam<View> {};

TEST_P(Room1Reference, LooksAsItsReferenceFrame) {
    const View& view = GetParam();
    platform::Image frame = FrameAt(view, 320, 180);
    std::string file = std::string(HM_TEST_DATA_DIR) + "/reference/room1-" + view.name + ".png";
    if (std::getenv("HOLLOWMERE_WRITE_REFERENCE")) {
        EXPECT_TRUE(platform::SavePng(file, frame)) << file;
        return;
    }
    std::optional<platform::Image> reference = platform::LoadPng(file);
    ASSERT_TRUE(reference) << file << " is missing";
    ASSERT_EQ(reference->width, frame.width);
    ASSERT_EQ(reference->height, frame.height);
    Difference d = Compare(*reference, frame);
    EXPECT_LT(d.meanChannel, 3.0) << view.name;
    EXPECT_LT(d.farShare, 0.01) << view.name;
}

INSTANTIATE_TEST_SUITE_P(Views, Room1Reference, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

TEST(Room1Look, WritesScreenshotsWhenAsked) {
    std::string dir = EnvOr("HOLLOWMERE_SHOTS_DIR", "");
    if (dir.empty()) GTEST_SKIP() << "HOLLOWMERE_SHOTS_DIR not set";
    std::string prefix = EnvOr("HOLLOWMERE_SHOTS_PREFIX", "room1");
    const std::vector<std::pair<int, int>> sizes = {{1280, 720}, {720, 1280}};
    for (auto [w, h] : sizes)
        for (const View& view : kViews) {
            std::string file = dir + "/" + prefix + "-" + view.name + "-" + (w > h ? "landscape" : "portrait") + ".png";
            EXPECT_TRUE(platform::SavePng(file, FrameAt(view, w, h))) << file;
        }
}

}  // namespace
}  // namespace hollowmere::testing
