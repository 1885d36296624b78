// Pictures of a room as a player sees it, for docs/screenshots/. A room's picture run derives
// from its walkthrough fixture, which plays to each state; the suite sets the window size
// before the fixture is made, and the window opens once the game has booted. Not part of the
// suite: run them by hand to refresh the pictures (one command line),
//   HM_SCREENSHOT_DIR=docs/screenshots build/hollowmere_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*RoomPictures*'
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/window.h"
#include "platform/render/renderer.h"
#include "platform/storage/png.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {

template <class Walk, int W, int H> class RoomPictures : public Walk {
protected:
    static void SetUpTestSuite() {
        Walk::width = W;
        Walk::height = H;
    }
    static void TearDownTestSuite() {
        Walk::width = Walkthrough::kWidth;
        Walk::height = Walkthrough::kHeight;
    }
    // Enters the room again with the window open, so that its start-up draws.
    void OpenWindow(int level) {
        window_ = platform::Window::Open(W, H, "room pictures");
        ASSERT_NE(window_, nullptr);
        this->game.Enter(level, false);
    }
    void Shot(const std::string& name) {
        this->game.Step(2);
        const char* dir = std::getenv("HM_SCREENSHOT_DIR");
        std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
        EXPECT_TRUE(platform::SavePng(path, platform::Renderer::Get().ReadScreen())) << path;
    }

private:
    platform::Window* window_ = nullptr;
};

}  // namespace hollowmere::testing
