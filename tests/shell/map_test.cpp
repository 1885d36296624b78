// The level map from a real boot: which levels are open, the details panel's play, continue
// and restart, taps told from long presses and drags, pan and zoom within their limits, a
// closed level that does nothing, the marker's bob, and touches that belong to a panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "shell/level_button.h"
#include "shell/main_manager.h"
#include "shell/map_controller.h"
#include "shell/map_details_controller.h"
#include "shell/map_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

class Map : public ::testing::Test {
protected:
    // From the start screen through the main menu into the pack's map.
    void EnterMap(int pack = 0, int width = Walkthrough::kWidth, int height = Walkthrough::kHeight) {
        game = std::make_unique<Walkthrough>(Walkthrough::FromBoot{}, width, height);
        if (setUp) setUp();
        game->TapButton("Play Button");
        ASSERT_TRUE(game->WaitForScene<MainManager>());
        game->TapButton(pack == 0 ? "Basic Pack Button" : "Extra Pack Button");
        ASSERT_TRUE(game->WaitForScene<MapManager>());
    }
    MapController& map() { return *game->runtime().FindInstance<MapController>(); }
    MapDetailsController& details() { return *game->runtime().FindInstance<MapDetailsController>(); }
    bool Shown(const std::string& path) { return game->Find(path)->activeInHierarchy(); }
    std::string LevelLabel() { return game->Get<platform::UiText>("Level Text")->text; }
    SaveMainVariables& progress() { return *SaveMainVariables::instance; }
    // Where level L's button shows through the map camera.
    Vec2 ButtonPoint(int level) {
        Vec3 p = map().mapCamera->WorldToScreenPoint(map().ButtonOf(level)->position());
        return {p.x, p.y};
    }
    Vec3 Rig() { return map().mapCameraController->position(); }

    std::function<void()> setUp;
    std::unique_ptr<Walkthrough> game;
};

TEST_F(Map, FreshProgressOpensTheFirstLevelOfEachPack) {
    EnterMap();
    for (int level = 1; level <= 20; ++level)
        EXPECT_EQ(MapController::IsOpen(level), level == 1 || level == 11) << "level " << level;
    EXPECT_EQ(map().currentLevel, 1);
    EXPECT_EQ(LevelLabel(), "Level 1");
    EXPECT_TRUE(Shown("Play Button"));
    EXPECT_FALSE(Shown("Continue Button"));
    EXPECT_FALSE(Shown("Prev Button"));
    EXPECT_FALSE(Shown("Next Button"));
    EXPECT_FALSE(map().LevelButtonOf(2)->buttonCollider->enabled) << "level 2 is closed";
    EXPECT_TRUE(map().LevelButtonOf(1)->buttonCollider->enabled);
    Vec3 marker = map().marker->position();
    EXPECT_FLOAT_EQ(marker.x, map().ButtonOf(1)->position().x);
    EXPECT_FLOAT_EQ(marker.z, map().ButtonOf(1)->position().z);
}

TEST_F(Map, TheExtraMapStartsOnItsOwnFirstLevel) {
    EnterMap(1);
    EXPECT_EQ(map().currentLevel, 11);
    EXPECT_EQ(LevelLabel(), "Level 1");
    EXPECT_FALSE(Shown("Basic Map"));
    EXPECT_TRUE(Shown("Extra Map"));
    EXPECT_TRUE(Shown("Coming Soon Label")) << "level 11 has no room yet";
    EXPECT_FALSE(Shown("Play Button"));
    MapManager::pack = 0;
}

TEST_F(Map, WithTheWholePackDoneEveryLevelIsOpenAndNextStopsAtTen) {
    setUp = [&] {
        progress().basicPackProgress = 10;
        progress().lastBasicLevel = 9;
    };
    EnterMap();
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(MapController::IsOpen(level)) << level;
    EXPECT_EQ(map().currentLevel, 9);
    EXPECT_TRUE(Shown("Next Button"));
    game->TapButton("Next Button");
    EXPECT_EQ(map().currentLevel, 10);
    EXPECT_EQ(LevelLabel(), "Level 10");
    EXPECT_FALSE(Shown("Next Button"));
    map().NextLevel();
    EXPECT_EQ(map().currentLevel, 10);
    EXPECT_TRUE(map().isFocusing) << "prev and next glide the camera";
    game->Step(240);
    EXPECT_NEAR(Rig().z, map().ButtonOf(10)->position().z - 4, 0.05f);
    EXPECT_TRUE(Shown("Coming Soon Label")) << "level 10's room is still to come";
    details().PlayButtonClicked();
    game->Step(60);
    EXPECT_TRUE(game->runtime().FindInstance<MapManager>()) << "a level to come is never entered";
}

TEST_F(Map, ASavedLevelOffersContinueAndRestartAndRestartYesDropsTheSave) {
    setUp = [] { platform::Store().Set("HollowmereBasic1", "{}"); };
    EnterMap();
    EXPECT_FALSE(Shown("Play Button"));
    EXPECT_TRUE(Shown("Continue Button"));
    EXPECT_TRUE(Shown("Restart Button"));
    game->TapButton("Restart Button");
    EXPECT_TRUE(details().restartShown());
    game->PressBack();
    EXPECT_FALSE(details().restartShown()) << "the back key closes the confirmation";
    EXPECT_TRUE(game->runtime().FindInstance<MapManager>());
    game->TapButton("Restart Button");
    game->TapButton("Restart Panel/Card/Yes Button");
    EXPECT_FALSE(SaveLevelVariables::instance->HasSaveData(1));
    EXPECT_EQ(GameManager::level, 1);
    EXPECT_FALSE(GameManager::isLoad);
    EXPECT_TRUE(game->WaitForScene<GameManager>(400));
}

TEST_F(Map, ContinueEntersTheLevelToBeRestored) {
    setUp = [] { platform::Store().Set("HollowmereBasic1", "{}"); };
    EnterMap();
    game->TapButton("Continue Button");
    EXPECT_EQ(GameManager::level, 1);
    EXPECT_TRUE(GameManager::isLoad);
    EXPECT_TRUE(game->WaitForScene<GameManager>(400));
}

TEST_F(Map, OnlyAShortStillPressOnAnOpenLevelSelectsIt) {
    setUp = [&] { progress().lastBasicLevel = 2; };  // the map opens on level 2, still to come
    EnterMap();
    ASSERT_EQ(map().currentLevel, 2);
    Vec2 one = ButtonPoint(1);

    game->input().Press(one);  // held for longer than half a second
    game->Step(40);
    EXPECT_TRUE(map().LevelButtonOf(1)->isTouched());
    game->input().Release();
    game->Step(2);
    EXPECT_EQ(map().currentLevel, 2) << "a long press selects nothing";

    float far = Walkthrough::kHeight / 20.0f + 8;  // past a twentieth of the screen height
    game->input().Press(one);
    game->Step(2);
    game->input().Move(one + Vec2(far, 0));
    game->Step(2);
    game->input().Release();
    game->Step(2);
    EXPECT_EQ(map().currentLevel, 2) << "a drag selects nothing";

    game->Tap(ButtonPoint(1));
    EXPECT_EQ(map().currentLevel, 1);
    EXPECT_EQ(LevelLabel(), "Level 1");
    EXPECT_EQ(game->SoundCount("Click"), 2) << "level buttons make no click (play and the pack did)";

    game->Tap(ButtonPoint(3));  // closed: its collider is off
    EXPECT_EQ(map().currentLevel, 1);
}

TEST_F(Map, PanFollowsTheFingerByANominalFrameAndStaysInsideItsLimits) {
    EnterMap();
    game->runtime().clock().SetFixedStep(true, 1.0f / 20);  // a slow phone: long frames
    Vec3 before = Rig();
    Vec2 from(300, 300);
    game->input().Press(from);
    game->Step();
    game->input().Move(from + Vec2(0, 90));  // the last step of the slide comes with the lift
    game->input().Release();
    game->Step(2);
    float expected = 90 * 800.0f / Walkthrough::kHeight / 60.0f * map().moveSpeed;
    EXPECT_NEAR(before.z - Rig().z, expected, 1e-3f) << "the frame of the lift still moves the map";
    EXPECT_FLOAT_EQ(Rig().x, before.x);

    game->Drag(from, Vec2(-4000, -4000), 10);  // far past the corner
    EXPECT_FLOAT_EQ(Rig().x, map().cameraMaxX);
    EXPECT_FLOAT_EQ(Rig().z, map().cameraMaxZ);
    game->runtime().clock().SetFixedStep(true);
}

TEST_F(Map, ZoomStopsExactlyOnItsLimits) {
    EnterMap();
    platform::Transform& camera = map().mapCamera->transform();
    // Fingers spreading move the camera forward, up to the near limit.
    game->input().Press({500, 360}, 0);
    game->input().Press({600, 360}, 1);
    game->Step();
    for (int i = 1; i <= 40; ++i) {
        game->input().Move({500 - 20.0f * i, 360}, 0);
        game->input().Move({600 + 20.0f * i, 360}, 1);
        game->Step();
    }
    game->input().Release(0);
    game->input().Release(1);
    game->Step(2);
    EXPECT_EQ(camera.localPosition, Vec3(0, 0, map().cameraMaxZoom));
    // The down arrow held moves it back to the far limit.
    for (int i = 0; i < 200; ++i) {
        game->input().PressKey(platform::Key::Down);
        game->Step();
    }
    game->Step(2);
    EXPECT_EQ(camera.localPosition, Vec3(0, 0, map().cameraMinZoom));
}

TEST_F(Map, TheMarkerBobsSmoothlyWithoutJumpingAfterManyTurns) {
    EnterMap();
    const MapController& m = map();
    for (double t : {0.0, 1.0, 119.9, 120.0, 120.1, 1000.0, 5000.0}) {
        float phase = m.MarkerPhase(t);
        EXPECT_GE(phase, 0);
        EXPECT_LT(phase, 6.2832f);
        EXPECT_NEAR(std::sin(phase), std::sin(t * m.markerSpeed), 1e-3) << t;
    }
    float y = map().marker->position().y;
    EXPECT_GE(y, MapController::kMarkerHeight - MapController::kMarkerBob - 1e-4f);
    EXPECT_LE(y, MapController::kMarkerHeight + MapController::kMarkerBob + 1e-4f);
}

// Upright, the details panel covers the lower half: a level button seen beneath it, or beneath
// the restart confirmation's "yes", never takes the press.
TEST_F(Map, APressOnAPanelNeverReachesALevelBeneathIt) {
    setUp = [&] {
        platform::Store().Set("HollowmereBasic1", "{}");
        progress().lastBasicLevel = 2;
    };
    EnterMap(0, 720, 1280);
    ASSERT_EQ(map().currentLevel, 2);
    platform::PixelRect panel = game->Get<platform::UiRect>("Details Panel")->ScreenRect();
    // Slide the map until level 1's button lies under the panel, away from its buttons.
    Vec3 rig = Rig();
    for (float dz = 0; dz < 10; dz += 0.25f) {
        map().mapCameraController->SetPosition(rig + Vec3(0, 0, dz));
        Vec2 p = ButtonPoint(1);
        if (panel.Contains(p) && p.y > panel.min.y + 40) break;
    }
    Vec2 beneath = ButtonPoint(1);
    ASSERT_TRUE(panel.Contains(beneath));
    game->Tap(beneath);
    EXPECT_EQ(map().currentLevel, 2) << "the panel took the tap";

    // With the restart confirmation open for level 2, a tap beneath it picks nothing, so its
    // yes still removes level 2's room and not another level's.
    details().UpdateDetails(1);
    game->TapButton("Restart Button");
    ASSERT_TRUE(details().restartShown());
    game->Tap(beneath);
    EXPECT_EQ(map().currentLevel, 2);
    EXPECT_EQ(details().selectedLevel(), 1);
    EXPECT_TRUE(SaveLevelVariables::instance->HasSaveData(1));
}

}  // namespace
}  // namespace hollowmere::testing
