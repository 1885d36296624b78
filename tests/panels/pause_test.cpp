// The pause panel in the real game scene: it opens from the HUD, holds the room while shown,
// and each of its buttons (and those of the restart confirmation) clicks and does its part.
#include <gtest/gtest.h>

#include <string>

#include "persistence/save_main_variables.h"
#include "platform/audio/audio.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_text.h"
#include "shell/audio_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;

// The tests tap buttons by name and compare the click count, the panel flags and the hero's pause
// flag. Tests on the fixture follow one scene through several steps, while the table-driven ones
// build a new scene for each button, so that neither clicks nor open panels carry over. The
// switches are followed the whole way: from the tap to the label, the saved variables, the stored
// document and the playing theme.
class Pause : public ::testing::Test {
protected:
    // A failed ASSERT inside a helper only leaves the helper; the calling test carries on with its
    // next line.
    void Open() {
        game.TapButton("Pause Button");
        ASSERT_TRUE(game.pause().panelShown());
    }
    std::string Label(const std::string& path) const { return game.Get<platform::UiText>(path)->text; }

    Walkthrough game;
};

TEST_F(Pause, ShowsFromTheHudAndHoldsTheRoomUntilResumed) {
    Vec2 marker;
    // Taken before the panel opens, so the same point can be tapped under the panel and again
    // after resuming, with only the panel making the difference.
    ASSERT_TRUE(game.ColliderScreenPoint("Table Spot", marker));
    Open();
    EXPECT_TRUE(game.hero().isPaused);
    EXPECT_EQ(game.SoundCount("Click"), 1);
    EXPECT_EQ(Label("Music Button/Label"), "MUSIC ON");
    EXPECT_EQ(Label("Sound Button/Label"), "SOUND ON");

    game.Tap(marker);
    EXPECT_FALSE(game.hero().isMoving) << "the panel lies over the room";

    game.TapButton("Resume Button");
    EXPECT_FALSE(game.pause().panelShown());
    EXPECT_FALSE(game.hero().isPaused);
    game.Tap(marker);
    EXPECT_TRUE(game.hero().isMoving);
}

// The state expected after one tap on the button. The hero's pause flag is held to panelAfter too,
// as the room stays still exactly while the pause panel is up.
struct ButtonCase {
    const char* button;
    bool panelAfter;
    bool restartAfter;
};

// From the open pause panel; buttons whose work lies outside this scene only click.
TEST(PausePanel, EachButtonClicksAndDoesItsPart) {
    const ButtonCase cases[] = {
        {"Resume Button", false, false},
        {"Pause Panel/Card/Close Button", false, false},
        {"Restart Button", true, true},
        {"Main Menu Button", true, false},
        {"Music Button", true, false},
        {"Sound Button", true, false},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        Walkthrough fresh;
        fresh.TapButton("Pause Button");
        fresh.TapButton(c.button);
        // One click for opening the panel and one for the button under test.
        EXPECT_EQ(fresh.SoundCount("Click"), 2);
        EXPECT_EQ(fresh.pause().panelShown(), c.panelAfter);
        EXPECT_EQ(fresh.pause().restartPanelShown(), c.restartAfter);
        EXPECT_EQ(fresh.hero().isPaused, c.panelAfter);
    }
}

TEST(PausePanel, RestartConfirmationClosesOnItsOwnOverThePanel) {
    // The close button is given by its full path because both cards have one of that name.
    for (const char* button : {"No Button", "Restart Panel/Card/Close Button"}) {
        SCOPED_TRACE(button);
        Walkthrough fresh;
        fresh.TapButton("Pause Button");
        fresh.TapButton("Restart Button");
        fresh.TapButton(button);
        EXPECT_FALSE(fresh.pause().restartPanelShown());
        EXPECT_TRUE(fresh.pause().panelShown());
        // Pause, restart and the closing button click once each.
        EXPECT_EQ(fresh.SoundCount("Click"), 3);
    }
}

TEST_F(Pause, ConfirmingTheRestartDropsTheWishToContinue) {
    // Set to true first, so that the false at the end can only come from the confirmation.
    GameManager::isLoad = true;
    Open();
    game.TapButton("Restart Button");
    game.TapButton("Yes Button");
    EXPECT_FALSE(GameManager::isLoad);
}

// The switches are the progress store's: saved at once, the music silenced but running, and
// sound off heard from the very next click on.
TEST_F(Pause, MusicAndSoundSwitchesAreSavedAndHeard) {
    const Sound& theme = *AudioManager::instance->Find("Theme");
    Open();
    game.TapButton("Music Button");
    EXPECT_EQ(Label("Music Button/Label"), "MUSIC OFF");
    EXPECT_FALSE(SaveMainVariables::instance->musicOn);
    EXPECT_FLOAT_EQ(theme.source->volume, 0);
    EXPECT_TRUE(theme.source->isPlaying());
    // Read while the panel is still open: the switch has to reach the store without waiting for
    // the panel to close.
    EXPECT_NE(platform::Store().Get("HollowmereMain", "").find("\"musicOn\":false"), std::string::npos);

    game.TapButton("Sound Button");
    EXPECT_EQ(Label("Sound Button/Label"), "SOUND OFF");
    // Counted after the sound is switched off, so the tap on the sound button itself does not
    // enter the comparison.
    int clicks = game.SoundCount("Click");
    game.TapButton("Music Button");
    EXPECT_EQ(game.SoundCount("Click"), clicks) << "no click with sound off";
    EXPECT_EQ(Label("Music Button/Label"), "MUSIC ON");
    EXPECT_FLOAT_EQ(theme.source->volume, theme.volume);
    // Stopping the theme and starting it again would count a second play; only the volume may
    // change.
    EXPECT_EQ(theme.source->playCount(), 1) << "heard from where it got to";

    game.TapButton("Resume Button");
    Open();
    EXPECT_EQ(Label("Sound Button/Label"), "SOUND OFF") << "the panel shows the stored switch";
}

}  // namespace
}  // namespace hollowmere::testing
