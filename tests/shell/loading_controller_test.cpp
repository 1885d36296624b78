// Scene transitions: the fade step rule, the game scene's fade in that frees the hero, fades
// out that never draw full black before the next scene, operations refused once the scene is
// leaving or before it is prepared, the next level continued only when it has a saved room,
// the map's background load and its level-button flag, and the start screen's fade out and in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/save_level_variables.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_image.h"
#include "shell/game_loading_controller.h"
#include "shell/map_loading_controller.h"
#include "shell/map_manager.h"
#include "shell/start_loading_controller.h"
#include "support/scratch_data_dir.h"
#include "shell/main_loading_controller.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

constexpr int kFadeFrames = 30;  // half a second at 60 frames a second

// The rows pin how long a fade takes: from 0, half a second must reach one and 0.49 s must not,
// which holds the default speed at about two alpha a second. The alpha already drawn counts too,
// so 0.9 needs only 0.05 s more, while 0.5 after 0.1 s is at about 0.7 and goes on.
TEST(FadeStep, AFrameWhoseTimeTimesTheSpeedReachesOneEndsTheFade) {
    struct Case {
        float alpha, frameTime;
        bool ends;
    };
    const Case cases[] = {{0, 0.5f, true}, {0, 0.6f, true}, {0, 0.49f, false}, {0.9f, 0.05f, true}, {0.5f, 0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadingController::Advance(c.alpha, c.frameTime, LoadingController::kDefaultSpeed) >= 1, c.ends)
            << c.alpha << " + " << c.frameTime;
}

class GameFades : public ::testing::Test {
protected:
    GameLoadingController& loading() { return *game.manager().gameLoadingController; }
    // Alphas drawn, frame by frame, until the game scene has been replaced.
    std::vector<float> AlphasUntilReplaced(int frameCap = 90) {
        std::vector<float> alphas;
        game.MarkScene();
        // Each alpha is read before the step, and the scene is checked straight after it, so
        // loading() is not asked again once its scene has gone. The last entry is therefore the
        // last alpha the old scene held before the replacing step.
        for (int i = 0; i < frameCap; ++i) {
            alphas.push_back(loading().panelAlpha());
            game.Step();
            if (game.SceneReplaced()) return alphas;
        }
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and hands back what was gathered. The caller then sees frameCap entries, 90 by
        // default, instead of about 30.
        ADD_FAILURE() << "the scene was not replaced";
        return alphas;
    }

    // With startUp off no opening frames are run here, so each test takes the first step itself
    // and can look at the fade, or send keys, from the very first frame.
    Walkthrough game{1, Walkthrough::kWidth, Walkthrough::kHeight, /*startUp=*/false};
};

TEST_F(GameFades, FadeInStartsBlackClearsInHalfASecondAndThenFreesTheHero) {
    game.Step();
    ASSERT_TRUE(loading().isPrepared());
    EXPECT_FLOAT_EQ(loading().panelAlpha(), 1);
    int frames = 0;
    float last = 1;
    // The cap of 100 frames ends the loop if the panel never hides; the count check below then
    // fails instead of the test hanging.
    while (game.Find("Fade Panel")->activeSelf() && frames < 100) {
        EXPECT_TRUE(game.hero().isAnimating) << "frame " << frames;
        // Equality has to be allowed: on the first pass both values are still 1.
        EXPECT_LE(loading().panelAlpha(), last);
        last = loading().panelAlpha();
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, kFadeFrames, 1);
    EXPECT_FALSE(game.hero().isAnimating);
    EXPECT_TRUE(loading().acceptsInput());
}

// Released in the scene's first frame, or while the room fades in, the back key does nothing.
TEST_F(GameFades, TheBackKeyWaitsForTheFadeIn) {
    platform::InputSystem& keys = game.runtime().system<platform::InputSystem>();
    // Press and release are both queued before the first step, so the whole key stroke falls into
    // the scene's first frame.
    keys.KeyEvent(platform::Key::Back, true);
    keys.KeyEvent(platform::Key::Back, false);
    game.Step();
    EXPECT_FALSE(game.pause().panelShown());
    // Six frames in all have passed after this, well inside the thirty of the fade, so the second
    // press comes while the panel is still clearing.
    game.Step(5);
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());
    game.WaitForFadeIn();
    game.PressBack();
    EXPECT_TRUE(game.pause().panelShown());
}

TEST_F(GameFades, LeavingBlocksTheHeroAndNeverDrawsFullBlackBeforeTheNextScene) {
    game.Step();
    game.WaitForFadeIn();
    loading().LoadMainMenu();
    // No step lies between the call and these checks: the hero is held by the call itself, not by
    // the next frame.
    EXPECT_TRUE(game.hero().isAnimating);
    EXPECT_TRUE(loading().isLeaving());
    std::vector<float> alphas = AlphasUntilReplaced();
    // This one is fatal because alphas.back() below needs a vector that is not empty.
    ASSERT_GE(alphas.size(), static_cast<size_t>(kFadeFrames - 1));
    EXPECT_NEAR(alphas.size(), kFadeFrames, 1);
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_GT(alphas[i], alphas[i - 1]);
    EXPECT_LT(alphas.back(), 1);
    MainLoadingController* next = game.runtime().FindInstance<MainLoadingController>();
    ASSERT_NE(next, nullptr) << "the main menu follows";
    game.Step();
    EXPECT_FLOAT_EQ(next->panelAlpha(), 1) << "the next scene starts under its own black";
}

TEST_F(GameFades, OnceLeavingEveryFurtherOperationAndBackKeyIsIgnored) {
    game.Step();
    game.WaitForFadeIn();
    // Level 1 gets a saved room now so that the last check can tell whether the restart's yes
    // removed it.
    platform::Store().Set("HollowmereBasic1", "{}");
    GameManager::isLoad = true;
    loading().NextLevel();
    EXPECT_EQ(GameManager::level, 2);
    loading().NextLevel();
    loading().Restart();
    loading().LoadMainMenu();
    EXPECT_EQ(GameManager::level, 2) << "a double tap does not skip a level";
    game.PressBack();
    EXPECT_FALSE(game.pause().panelShown());
    // The handler is called directly because the pause panel is not open, so there is no button to
    // tap.
    game.pause().RestartYesButtonClicked();
    EXPECT_TRUE(platform::Store().Has("HollowmereBasic1")) << "a restart after leaving removes nothing";
}

TEST_F(GameFades, NextLevelContinuesTheNextLevelOnlyWhenItHasASavedRoom) {
    game.Step();
    game.WaitForFadeIn();
    struct Case {
        int from;
        bool isLoad, saved;
        int to;
        bool continued;
    };
    // Both starting values of isLoad are tried against the save: false with a save must turn true,
    // and true without one must turn false. The flag thus follows the save of the level being
    // entered, not what it held before.
    const Case cases[] = {
        {10, false, true, 11, true}, {10, true, false, 11, false}, {10, true, true, 11, true}, {3, false, false, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        // Every row needs a new controller, since one that has begun to leave refuses further
        // operations; it must also be prepared, or NextLevel would do nothing.
        GameLoadingController* fresh = game.runtime().CreateObject("Loading")->AddComponent<GameLoadingController>();
        fresh->gameManager = &game.manager();
        fresh->panel = game.Find("Fade Panel");
        fresh->Prepare();
        // The key is set or deleted in each row because the first three share level 11: the second
        // would otherwise find the save left by the first.
        std::string key = SaveLevelVariables::KeyOf(c.to);
        if (c.saved)
            platform::Store().Set(key, "{}");
        else
            platform::Store().Delete(key);
        GameManager::level = c.from;
        GameManager::isLoad = c.isLoad;
        fresh->NextLevel();
        EXPECT_EQ(GameManager::level, c.to);
        EXPECT_EQ(GameManager::isLoad, c.continued);
        game.runtime().Destroy(&fresh->object());
    }
    // The level is static and outlives the fixture, so it is put back for the tests that follow.
    GameManager::level = 1;
}

TEST(UnpreparedFade, RefusesEveryOperation) {
    ScratchDataDir data;
    platform::Runtime rt;
    GameLoadingController* loading = rt.CreateObject("Loading")->AddComponent<GameLoadingController>();
    loading->panel = rt.CreateObject("Panel");
    // Prepare is left out on purpose. Starting from 4, a NextLevel that got through would show as
    // another level.
    GameManager::level = 4;
    loading->NextLevel();
    loading->Restart();
    loading->LoadMainMenu();
    EXPECT_EQ(GameManager::level, 4);
    EXPECT_FALSE(loading->isLeaving());
    // Before Prepare the alpha reads -1, which lies outside the 0 to 1 of a running fade.
    EXPECT_FLOAT_EQ(loading->panelAlpha(), -1);
    GameManager::level = 1;
}

// A map scene's two pieces made by hand: the root and its fade.
class MapFades : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed step makes thirty frames half a second on any machine, so the tests can count
        // frames.
        rt.clock().SetFixedStep(true);
        map = rt.CreateObject("Map Manager")->AddComponent<MapManager>();
        platform::SceneObject* panel = rt.CreateObject("Fade Panel");
        panel->AddComponent<platform::UiImage>();
        loading = panel->AddComponent<MapLoadingController>();  // on the panel itself
        loading->mapManager = map;
        loading->panel = panel;
    }
    ScratchDataDir data;
    platform::Runtime rt;
    MapManager* map = nullptr;
    MapLoadingController* loading = nullptr;
};

TEST_F(MapFades, LevelButtonsAnswerFromTheFadeInsEndEvenWhenItHidesItsOwnObject) {
    loading->Prepare();
    EXPECT_FALSE(map->isAvailable);
    // Two frames more than the fade's nominal thirty leave room for rounding at its end.
    rt.RunFrames(kFadeFrames + 2);
    EXPECT_TRUE(map->isAvailable);
    EXPECT_FALSE(loading->panel->activeSelf());
}

TEST_F(MapFades, LoadingALevelStopsTheButtonsAtOnceAndPollsTheBackgroundLoad) {
    loading->Prepare();
    rt.RunFrames(kFadeFrames + 2);
    GameManager::level = 1;
    GameManager::isLoad = false;
    loading->LoadLevel();
    EXPECT_FALSE(map->isAvailable);
    // This stops two frames short of the fade's nominal end. The scene name is still empty because
    // the objects were made by hand, not loaded from a scene.
    rt.RunFrames(kFadeFrames - 2);
    EXPECT_EQ(rt.sceneName(), "") << "still fading";
    int frames = 0;
    while (!rt.FindInstance<GameManager>() && frames < 10) {
        EXPECT_LT(loading->panelAlpha(), 1) << "the panel keeps its last alpha meanwhile";
        rt.Frame();
        ++frames;
    }
    EXPECT_EQ(rt.sceneName(), "Game Scene");
    // About two of the frames finish the fade, so a load done within the fade's last frame would
    // stop the count at 2.
    EXPECT_GE(frames, 3) << "the end of the fade, then a frame of loading in the background";
}

TEST(StartFades, ResetFadesOutAndBackInWithoutLeavingTheScene) {
    ScratchDataDir data;
    platform::Runtime rt;
    rt.clock().SetFixedStep(true);
    platform::SceneObject* panel = rt.CreateObject("Fade Panel");
    panel->AddComponent<platform::UiImage>();
    StartLoadingController* loading = rt.CreateObject("Loading")->AddComponent<StartLoadingController>();
    loading->panel = panel;
    loading->Prepare();
    rt.RunFrames(kFadeFrames + 2);
    // The panel must be hidden first, or finding it active after Restart would prove nothing.
    ASSERT_FALSE(panel->activeSelf());
    loading->Restart();
    EXPECT_TRUE(panel->activeSelf());
    std::vector<float> alphas;
    // The two fades should take about 60 frames; the cap of 90 ends the loop if the panel stays.
    for (int i = 0; i < 3 * kFadeFrames && panel->activeSelf(); ++i) {
        alphas.push_back(loading->panelAlpha());
        rt.Frame();
    }
    ASSERT_FALSE(panel->activeSelf());
    size_t darkest = 0;
    for (size_t i = 0; i < alphas.size(); ++i)
        if (alphas[i] > alphas[darkest]) darkest = i;
    EXPECT_FLOAT_EQ(alphas[darkest], 1) << "full black between the two fades";
    EXPECT_NEAR(static_cast<double>(alphas.size()), 2 * kFadeFrames, 2);
    EXPECT_TRUE(loading->acceptsInput()) << "the scene answers again afterwards";
    EXPECT_EQ(rt.sceneName(), "");
}

}  // namespace
}  // namespace hollowmere::testing

namespace hollowmere::testing {
namespace {

// The fade and the boot cannot work without the objects their data names.
TEST(TransitionData, MissingPiecesStopTheLoadNamingTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Each document lacks one thing. The second row supplies a panel so that the missing
    // gameManager is what gets reported; the third points at a panel that exists but has no
    // UiImage, so the reference resolves and the image check is what fails.
    const Case cases[] = {
        {R"({"objects": [{"name": "Loading", "components": [{"type": "StartLoadingController"}]}]})",
         "field 'StartLoadingController.panel': required reference is not set"},
        {R"({"objects": [{"name": "Loading", "components": [{"type": "GameLoadingController", "panel": "black"}]},
                          {"id": "black", "name": "Black", "components": [{"type": "UiImage"}]}]})",
         "field 'GameLoadingController.gameManager': required reference is not set"},
        {R"({"objects": [{"name": "Loading", "components": [{"type": "MapLoadingController", "panel": "bare"}]},
                          {"id": "bare", "name": "Bare"}]})",
         "the fade panel 'Bare' carries no image"},
        {R"({"objects": [{"name": "Boot", "components": [{"type": "PreloadManager"}]}]})",
         "field 'PreloadManager.saveMainVariables': required reference is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        platform::Runtime rt;
        try {
            platform::SceneFile::LoadDocument(platform::Json::parse(c.document), "transition", nullptr);
            ADD_FAILURE() << "loaded";
        } catch (const platform::ContentError& error) {
            // Only a part of the text is looked for, so the error may carry more around it, such
            // as where it arose.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace hollowmere::testing
