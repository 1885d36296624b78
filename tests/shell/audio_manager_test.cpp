// The audio manager's table and switches: music that keeps running silently while off and is
// heard again from where it got to, sound effects gated by the sound switch without cutting a
// sound already sounding, restarts, overlap, duplicate names, and names it does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound_effects.h"
#include "persistence/save_main_variables.h"
#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "shell/audio_manager.h"
#include "support/scratch_data_dir.h"

namespace hollowmere::testing {
namespace {

// Makes a clip of the given length filled with one constant sample value. A frame holds one sample
// for each channel, hence the product; a fraction of a frame is dropped.
platform::AudioClipRef Clip(double seconds, const std::string& name) {
    size_t frames = static_cast<size_t>(seconds * platform::AudioClip::kSampleRate);
    return platform::AudioClip::FromSamples(std::vector<int16_t>(frames * platform::AudioClip::kChannels, 100), name);
}

class AudioTable : public ::testing::Test {
protected:
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        // The switches are prepared before the audio manager, whose own Prepare has to find the
        // music switch to choose the theme's volume.
        main = rt.CreateObject("Save Main Variables")->AddComponent<SaveMainVariables>();
        main->Prepare();
        audio = rt.CreateObject("Audio Manager")->AddComponent<AudioManager>();
        // Each entry gives name, clip, volume, pitch and loop. The tests address entries by
        // position, so the order matters: 0 is the theme, 1 and 3 share a name.
        audio->sounds = {
            {"Theme", Clip(10, "theme"), 0.5f, 1, true},
            {"Click", Clip(0.5, "click"), 0.9f, 1, false},
            {"Rise", Clip(2, "rise"), 0.7f, 1.5f, false},
            {"Click", Clip(0.5, "second click"), 1, 1, false},
        };
    }
    // Use only after Boot: until Prepare has run, an entry has no source to refer to.
    platform::AudioSource& Source(size_t entry) { return *audio->sounds.at(entry).source; }
    // Kept out of SetUp so that a test can first change a switch or the table.
    void Boot() { audio->Prepare(); }

    ScratchDataDir dataDir;
    platform::Runtime rt;
    SaveMainVariables* main = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioTable, PrepareGivesEveryEntryItsOwnSourceAndStartsTheThemeAsMusic) {
    Boot();
    EXPECT_EQ(AudioManager::instance, audio);
    for (size_t i = 0; i < audio->sounds.size(); ++i) {
        const Sound& sound = audio->sounds[i];
        ASSERT_NE(sound.source, nullptr) << i;
        EXPECT_EQ(sound.source->clip, sound.clip);
        EXPECT_FLOAT_EQ(sound.source->volume, sound.volume);
        EXPECT_FLOAT_EQ(sound.source->pitch, sound.pitch);
        EXPECT_EQ(sound.source->loop, sound.loop);
    }
    EXPECT_NE(audio->sounds[0].source, audio->sounds[1].source);
    EXPECT_TRUE(Source(0).isPlaying());
    EXPECT_FLOAT_EQ(Source(0).volume, 0.5f);
    EXPECT_FALSE(Source(1).isPlaying());
}

TEST_F(AudioTable, MusicOffAtBootRunsSilentlyAndIsHeardFromWhereItGotToWhenSwitchedOn) {
    main->musicOn = false;
    Boot();
    EXPECT_TRUE(Source(0).isPlaying());
    EXPECT_FLOAT_EQ(Source(0).volume, 0);
    // 120 fixed steps make the 2.0 seconds checked below, so a step is 1/60 s and the tolerance of
    // 0.05 is three steps.
    rt.RunFrames(120);
    // SetMusic takes no value: it flips the switch, and the second call below turns the music off
    // again.
    main->SetMusic();
    EXPECT_TRUE(main->musicOn);
    EXPECT_FLOAT_EQ(Source(0).volume, 0.5f);
    EXPECT_EQ(Source(0).playCount(), 1) << "not started again";
    EXPECT_NEAR(Source(0).playbackTime(), 2.0, 0.05);
    main->SetMusic();
    EXPECT_FLOAT_EQ(Source(0).volume, 0);
    EXPECT_TRUE(Source(0).isPlaying()) << "off never stops the music";
}

TEST_F(AudioTable, SoundOffPlaysNothingAndDoesNotCutASoundAlreadySounding) {
    Boot();
    PlaySoundEffect("Rise");
    EXPECT_TRUE(Source(2).isPlaying());
    // Flips the sound switch to off while Rise is sounding. No frame runs in this test, so Rise
    // cannot end by itself, and its play count staying at 1 shows that the second request was
    // dropped.
    main->SetSound();
    PlaySoundEffect("Click");
    PlaySoundEffect("Rise");
    EXPECT_EQ(Source(1).playCount(), 0);
    EXPECT_EQ(Source(2).playCount(), 1);
    EXPECT_TRUE(Source(2).isPlaying());
    main->SetSound();
    audio->Play("Click");
    EXPECT_EQ(Source(1).playCount(), 1);
}

TEST_F(AudioTable, ASoundAskedForAgainRestartsAndOthersSoundAlongside) {
    Boot();
    audio->Play("Rise");
    // Half a second, or 0.75 s of the clip at pitch 1.5, so Rise is still well inside its 2
    // seconds when Click joins it.
    rt.RunFrames(30);
    audio->Play("Click");
    EXPECT_TRUE(Source(2).isPlaying());
    EXPECT_TRUE(Source(1).isPlaying());
    audio->Play("Rise");
    EXPECT_EQ(Source(2).playCount(), 2);
    EXPECT_NEAR(Source(2).playbackTime(), 0.0, 1e-6);
    EXPECT_FLOAT_EQ(Source(2).volume, 0.7f) << "an effect keeps its entry's volume";
}

TEST_F(AudioTable, OfTwoEntriesWithOneNameOnlyTheFirstIsEverPlayed) {
    Boot();
    audio->Play("Click");
    audio->Play("Click");
    EXPECT_EQ(Source(1).playCount(), 2);
    EXPECT_EQ(Source(3).playCount(), 0);
}

TEST_F(AudioTable, UnknownNamesAndATableWithoutTheThemeDoNothing) {
    // Removed before Boot, so no source is ever made for the theme and the later entries move up
    // by one.
    audio->sounds.erase(audio->sounds.begin());
    Boot();
    audio->Play("Nope");
    // Names match by exact case: the table has "Click", and this must play nothing.
    audio->Play("click");
    audio->PlayMusic("Nope");
    audio->TurnOffMusic();
    audio->TurnOnMusic();
    for (const Sound& sound : audio->sounds) EXPECT_EQ(sound.source->playCount(), 0) << sound.name;
}

TEST_F(AudioTable, TurningMusicOnAndOffTouchesOnlyTheTheme) {
    Boot();
    audio->PlayMusic("Rise");
    // An entry started as music gets its own volume, and the switch below leaves it alone although
    // it was started the same way as the theme.
    EXPECT_FLOAT_EQ(Source(2).volume, 0.7f);
    audio->TurnOffMusic();
    EXPECT_FLOAT_EQ(Source(0).volume, 0);
    EXPECT_FLOAT_EQ(Source(2).volume, 0.7f);
}

TEST_F(AudioTable, GoneManagerStopsAnsweringTheGamesSounds) {
    Boot();
    rt.Destroy(&audio->object());
    // The instance is checked after a frame has passed since Destroy. The fixture's audio pointer
    // must not be used from here on.
    rt.Frame();
    EXPECT_EQ(AudioManager::instance, nullptr);
    PlaySoundEffect("Click");  // no crash, nothing to hear
}

}  // namespace
}  // namespace hollowmere::testing
