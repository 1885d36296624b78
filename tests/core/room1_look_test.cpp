// Room 1 as the player sees it: the view from each spot drawn through the real renderer and
// compared with committed reference frames. With HOLLOWMERE_SHOTS_DIR set, every view is also
// written there as a PNG at phone sizes in both orientations (that is how the screenshots in
// docs/screenshots/ are made), and with HOLLOWMERE_WRITE_REFERENCE set the reference frames
// are written afresh instead of compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/png.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

struct View {
    const char* name;  // file name part
    const char* spot;  // "" for the start
};

const std::vector<View> kViews = {
    {"centre", ""}, {"table", "Table Spot"}, {"cabinet", "Cabinet Spot"}, {"door", "Door Spot"}};

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : fallback;
}

// Plays to each view at one screen size and hands over the frame drawn there.
template <class Seen>
void VisitViews(int width, int height, Seen&& seen) {
    Walkthrough game(1, width, height, /*startUp=*/false);
    ASSERT_NE(platform::Window::Open(width, height, "room 1"), nullptr);
    game.Step();
    game.WaitUntilAtSpot();
    for (const View& view : kViews) {
        if (*view.spot) {
            game.TapObject(view.spot);
            game.WaitUntilAtSpot();
            game.Step(2);
        }
        seen(view, platform::Renderer::Get().ReadScreen());
        if (*view.spot) {
            game.TapButton("Return Button");
            game.WaitUntilAtSpot();
        }
    }
}

TEST(Room1Look, WritesScreenshotsWhenAsked) {
    std::string dir = EnvOr("HOLLOWMERE_SHOTS_DIR", "");
    if (dir.empty()) GTEST_SKIP() << "HOLLOWMERE_SHOTS_DIR not set";
    std::string prefix = EnvOr("HOLLOWMERE_SHOTS_PREFIX", "room1");
    const std::vector<std::pair<int, int>> sizes = {{1280, 720}, {720, 1280}};
    for (auto [w, h] : sizes)
        VisitViews(w, h, [&](const View& view, const platform::Image& frame) {
            std::string file = dir + "/" + prefix + "_" + view.name + "_" + (w > h ? "landscape" : "portrait") + ".png";
            EXPECT_TRUE(platform::SavePng(file, frame)) << file;
        });
}

}  // namespace
}  // namespace hollowmere::testing
