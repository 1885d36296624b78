// The start screen from a real boot: the switches and their clicks, the reset of progress with
// its fade, and the back key's chain from the confirmation to quitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "persistence/save_level_variables.h"
#include "persistence/save_main_variables.h"
#include "platform/app/services.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_text.h"
#include "shell/main_manager.h"
#include "shell/start_loading_controller.h"
#include "shell/start_manager.h"
#include "shell/start_ui_controller.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

// Googletest builds a new fixture for each test, so each one starts from its own boot. The helpers
// look their objects up again on each call and hold no pointers between them. They dereference the
// result at once, so a path passed to them must name an existing object.
class StartScreen : public ::testing::Test {
protected:
    StartUIController& ui() { return *game.runtime().FindInstance<StartUIController>(); }
    bool Shown(const std::string& path) { return game.Find(path)->activeInHierarchy(); }
    std::string Label(const std::string& path) { return game.Get<platform::UiText>(path)->text; }
    SaveMainVariables& progress() { return *SaveMainVariables::instance; }
    // This is a running total, so tests take it before a tap and compare the difference.
    int Clicks() { return game.SoundCount("Click"); }

    Walkthrough game{Walkthrough::FromBoot{}};
};

TEST_F(StartScreen, TheSoundSwitchClicksBeforeItFlipsAndTheMusicSwitchFollowsIt) {
    ASSERT_TRUE(Shown("Main Panel"));
    game.TapButton("Settings Button");
    EXPECT_TRUE(Shown("Settings Panel"));
    EXPECT_FALSE(Shown("Main Panel"));
    EXPECT_EQ(Label("Music Button/Label"), "MUSIC ON");
    EXPECT_EQ(Label("Sound Button/Label"), "SOUND ON");

    // The baseline is read after the settings were opened, so a sound made by that tap does not
    // count below.
    int clicks = Clicks();
    game.TapButton("Sound Button");  // off: the click is still heard
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(progress().soundOn);
    EXPECT_EQ(Label("Sound Button/Label"), "SOUND OFF");

    game.TapButton("Music Button");  // sound is off, so the music switch is silent
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(progress().musicOn);
    EXPECT_EQ(Label("Music Button/Label"), "MUSIC OFF");

    game.TapButton("Sound Button");  // on again: silent, the switch was still off at the click
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(progress().soundOn);
    // Sound is on before this tap, so it is heard and the total goes from clicks + 1 to clicks +
    // 2.
    game.TapButton("Music Button");
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_TRUE(progress().musicOn);

    // Both were saved: a fresh read of the document agrees.
    SaveMainVariables reread;
    reread.Init();
    EXPECT_TRUE(reread.musicOn);
    EXPECT_TRUE(reread.soundOn);
}

TEST_F(StartScreen, ThePrivacyButtonMakesNoClick) {
    const char* path = std::getenv("PATH");
    // The value is copied because the setenv call below may invalidate the pointer getenv
    // returned.
    std::string saved = path ? path : "";
    setenv("PATH", "/nonexistent", 1);  // no page opener to start
    int clicks = Clicks();
    game.TapButton("Privacy Button");
    EXPECT_EQ(Clicks(), clicks);
    // The rate button does click, which shows that the unchanged count above comes from the
    // privacy button and not from muted sound.
    game.TapButton("Rate Button");
    EXPECT_EQ(Clicks(), clicks + 1);
    setenv("PATH", saved.c_str(), 1);
}

TEST_F(StartScreen, ResetShowsTheStartPanelAtOnceThenFadesToBlackAndBack) {
    // The progress is moved away from the values expected after the reset, and sound is switched
    // off to show that a reset leaves the switches alone.
    progress().isTutorialFinished = true;
    progress().basicPackProgress = 3;
    progress().lastBasicLevel = 4;
    progress().soundOn = false;
    progress().Save();
    // Writing the key straight into the store gives level 2 a save without playing it; the
    // assertion below confirms that this is the key HasSaveData looks for.
    platform::Store().Set("HollowmereBasic2", "{}");
    ASSERT_TRUE(SaveLevelVariables::instance->HasSaveData(2));

    game.TapButton("Settings Button");
    game.TapButton("Reset Button");
    EXPECT_TRUE(Shown("Reset Panel"));
    EXPECT_FALSE(Shown("Settings Panel"));
    game.PressBack();  // back on the confirmation returns to the settings
    EXPECT_TRUE(Shown("Settings Panel"));
    EXPECT_FALSE(Shown("Reset Panel"));

    game.TapButton("Reset Button");
    game.TapButton("Reset Panel/Card/Yes Button");
    EXPECT_TRUE(Shown("Main Panel")) << "the panels switch before the fade covers them";
    EXPECT_FALSE(Shown("Reset Panel"));
    EXPECT_FALSE(progress().isTutorialFinished);
    EXPECT_EQ(progress().basicPackProgress, 0);
    EXPECT_EQ(progress().lastBasicLevel, 1);
    EXPECT_FALSE(progress().soundOn) << "the switches keep their values";
    EXPECT_FALSE(SaveLevelVariables::instance->HasSaveData(2));

    StartLoadingController& fade = *game.runtime().FindInstance<StartLoadingController>();
    // StepUntil calls the condition before each frame it steps, so the alpha is sampled frame by
    // frame and the peak is kept even though the panel is hidden again at the end.
    float highest = 0;
    int frames = game.StepUntil(
        [&] {
            highest = std::max(highest, fade.panelAlpha());
            return !game.Find("Fade Panel")->activeInHierarchy();
        },
        "the fade to black and back", 120);
    EXPECT_FLOAT_EQ(highest, 1);
    // The lower bound catches a fade that is cut short. A timeout fails here too, because
    // StepUntil then returns -1.
    EXPECT_GE(frames, 55);
    EXPECT_TRUE(Shown("Main Panel"));
}

TEST_F(StartScreen, TheBackKeyLeavesTheSettingsAndOnTheStartPanelQuits) {
    game.TapButton("Settings Button");
    game.PressBack();
    EXPECT_TRUE(Shown("Main Panel"));
    // The first press is used up by closing the settings; the second, on the start panel, asks to
    // quit.
    EXPECT_FALSE(platform::QuitRequested());
    game.PressBack();
    EXPECT_TRUE(platform::QuitRequested());
    // The request outlives the key press, so it is cleared to keep it from reaching the next test
    // in the same process.
    platform::ClearQuitRequest();
}

TEST_F(StartScreen, PlayFadesOutIntoTheMainMenu) {
    game.TapButton("Play Button");
    EXPECT_TRUE(game.WaitForScene<MainManager>());
}

}  // namespace
}  // namespace hollowmere::testing
