// The heads-up buttons in the real game scene: a touch on a button stays with the button,
// the row switches off while the hero walks or a sequence runs, the return button follows the
// way back, the turn indicator follows the spot and the drag, the photo count the level's readable photos.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/png.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;

const std::vector<std::string> kButtons = {"Pause Button",  "Inventory Button", "Hints Button",
                                           "Return Button", "Camera Button",    "Photos Button"};

class Hud : public ::testing::Test {
protected:
    // Which of the six buttons take taps, in kButtons order.
    std::vector<bool> Interactable() const {
        std::vector<bool> on;
        for (const std::string& name : kButtons) on.push_back(game.ButtonInteractable(name));
        return on;
    }
    bool IndicatorShown() const { return game.Find("Turn Indicator")->activeInHierarchy(); }
    std::vector<float> IndicatorAlphas() const {
        std::vector<float> alphas;
        for (auto* part : game.Find("Turn Indicator")->GetComponentsInChildren<platform::UiImage>(true))
            alphas.push_back(part->color.a);
        return alphas;
    }
    Vec2 MarkerPoint(const std::string& spot) const {
        Vec2 p;
        EXPECT_TRUE(game.ColliderScreenPoint(spot, p));
        return p;
    }

    Walkthrough game;
};

const std::vector<bool> kAllOn = {true, true, true, true, true, true};
const std::vector<bool> kAllOff = {false, false, false, false, false, false};
const std::vector<bool> kAllButReturn = {true, true, true, false, true, true};

TEST_F(Hud, TouchOverAButtonNeverReachesTheRoom) {
    Vec2 marker = MarkerPoint("Table Spot");
    // The photos button, with no photos yet, only clicks: nothing else stops the room's touch.
    platform::UiRect* camera = game.Get<platform::UiRect>("Photos Button");
    const Vec2 anchorMin = camera->anchorMin, anchorMax = camera->anchorMax, pivot = camera->pivot,
               position = camera->anchoredPosition;
    // Lay the button over the table spot's marker.
    camera->anchorMin = camera->anchorMax = Vec2(0, 0);
    camera->pivot = Vec2(0.5f, 0.5f);
    camera->anchoredPosition = marker / camera->scaleFactor();

    game.Tap(marker);
    EXPECT_EQ(game.SoundCount("Click"), 1) << "the button took the tap";
    EXPECT_FALSE(game.hero().isMoving);
    float heading = game.Heading();
    game.Drag(marker, Vec2(300, 0));
    EXPECT_FLOAT_EQ(game.Heading(), heading) << "a slide that starts on a button does not turn the view";

    // Moved away again, the same touch walks to the spot.
    camera->anchorMin = anchorMin;
    camera->anchorMax = anchorMax;
    camera->pivot = pivot;
    camera->anchoredPosition = position;
    game.Tap(marker);
    EXPECT_TRUE(game.hero().isMoving);
}

TEST_F(Hud, RowIsOffWhileTheHeroWalksOrASequenceRuns) {
    EXPECT_EQ(Interactable(), kAllButReturn) << "the starting spot has no way back";
    EXPECT_TRUE(IndicatorShown());
    EXPECT_EQ(game.Get<platform::UiImage>("Item In Hand")->sprite, game.hud().handSprite);

    game.TapObject("Table Spot");
    EXPECT_EQ(Interactable(), kAllOff);
    EXPECT_FALSE(IndicatorShown());
    game.WaitUntilAtSpot();
    EXPECT_EQ(Interactable(), kAllOn);

    game.TapObject("Note");
    game.StepUntil([&] { return !game.hero().isMoving; }, "the close-up to arrive");
    EXPECT_EQ(Interactable(), kAllOff) << "the sequence still holds the player";
    game.WaitUntilIdle();
    EXPECT_EQ(Interactable(), kAllOn);
}

TEST_F(Hud, IndicatorFollowsTheSpotAndDimsWhileTheViewTurns) {
    Vec2 middle(Walkthrough::kWidth / 2.0f, Walkthrough::kHeight / 2.0f);
    game.input().Press(middle);
    game.Step();
    for (int i = 1; i <= 12; ++i) {
        game.input().Move(middle + Vec2(10.0f * i, 0));
        game.Step();
    }
    for (float a : IndicatorAlphas()) EXPECT_FLOAT_EQ(a, GameUIController::kRotatableDraggingAlpha);
    game.input().Release();
    game.Step();
    for (float a : IndicatorAlphas()) EXPECT_FLOAT_EQ(a, GameUIController::kRotatableAlpha);

    game.TapObject("Cabinet Spot");
    game.WaitUntilAtSpot();
    EXPECT_FALSE(IndicatorShown()) << "the view at the cabinet does not turn";
}

TEST(HudPhotoCount, CountsThePhotosThatReadBackNotEveryPngFile) {
    Walkthrough game(1, Walkthrough::kWidth, Walkthrough::kHeight, /*startUp=*/false);
    std::string folder = game.dataDir() + "/1";
    std::filesystem::create_directories(folder);
    platform::Image pixel{1, 1, {10, 20, 30, 255}};
    for (const char* name : {"a.png", "b.png"}) platform::SavePng(folder + "/" + name, pixel);
    for (const char* name : {"broken.png", "notes.txt"}) std::ofstream(folder + "/" + name) << "x";
    GameManager::isLoad = true;  // continuing keeps the level's photos
    game.Step();
    EXPECT_EQ(game.Get<platform::UiText>("Photos Button/Photo/Count")->text, "2");
    GameManager::isLoad = false;
}

}  // namespace
}  // namespace hollowmere::testing
