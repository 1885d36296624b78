// Sound: clips from the generated WAVs, resampling for pitch, and sources in scenes with no
// device (the dummy driver, or the device forced off): they still count plays, restart,
// report playing for the clip's length in game time, and the frames keep coming.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace {

// One second of a ramp, so resampled values can be predicted.
AudioClipRef RampClip() {
    std::vector<int16_t> samples;
    // Each frame holds two interleaved samples, i on the left and -i on the right. The wrap at
    // 20000 keeps values inside int16_t, and the checks below read only frames well before the
    // first wrap.
    for (int i = 0; i < AudioClip::kSampleRate; ++i) {
        auto v = static_cast<int16_t>(i % 20000);
        samples.push_back(v);
        samples.push_back(static_cast<int16_t>(-v));
    }
    return AudioClip::FromSamples(std::move(samples), "ramp");
}

// Loading one path twice must give the same clip object, not an equal copy. A path with no sound
// gives null here; the error for a bad path comes from scene loading.
TEST(AudioClip, LoadsGeneratedSoundsOncePerPath) {
    AudioClipRef click = AudioClip::Load("Sounds/Click");
    ASSERT_NE(click, nullptr) << "the generated sounds are built with the tests";
    EXPECT_GT(click->duration(), 0.01);
    EXPECT_LT(click->duration(), 5.0);
    EXPECT_EQ(AudioClip::Load("Sounds/Click"), click);
    EXPECT_EQ(AudioClip::Load("Sounds/NoSuchSound"), nullptr);
}

TEST(AudioClip, PitchResamplesAndKeepsEachPitchOnce) {
    AudioClipRef clip = RampClip();
    struct Case {
        float pitch;
        int frames;
    };
    // The frame count is 44100 divided by the pitch, so pitch 2 leaves 22050 frames and pitch 0.5
    // makes 88200.
    for (Case c : {Case{1, 44100}, Case{2, 22050}, Case{0.5f, 88200}}) {
        SCOPED_TRACE(c.pitch);
        const std::vector<int16_t>& samples = clip->Samples(c.pitch);
        EXPECT_EQ(static_cast<int>(samples.size()) / AudioClip::kChannels, c.frames);
        EXPECT_NEAR(clip->DurationAt(c.pitch), c.frames / 44100.0, 1e-3);
        // Comparing addresses shows that the second call hands back the stored vector instead of
        // resampling again.
        EXPECT_EQ(&clip->Samples(c.pitch), &samples) << "made once per pitch";
    }
    const std::vector<int16_t>& octaveUp = clip->Samples(2);
    // Output frame 100 at double speed is source frame 200, whose left sample is 200. The index is
    // doubled because the channels are interleaved.
    EXPECT_EQ(octaveUp[2 * 100], 200) << "every other frame of the ramp";
    EXPECT_EQ(octaveUp[2 * 100 + 1], -200) << "channels stay apart";
    const std::vector<int16_t>& octaveDown = clip->Samples(0.5f);
    // Output frame 201 at half speed falls on source position 100.5, and 100.5 rounds to 101.
    EXPECT_EQ(octaveDown[2 * 201], 101) << "halfway between frames 100 and 101, rounded";
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it is set before the runtime is made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        runtime = std::make_unique<Runtime>();
        // With a fixed step, game time follows the number of frames run, not the speed of the
        // machine.
        runtime->clock().SetFixedStep(true);
    }
    void TearDown() override {
        // The forced-off setting is static and would carry over into later tests, so it is cleared
        // once the runtime is gone.
        runtime.reset();
        Audio::ForceNoDevice(false);
    }
    // The fields text is spliced in after a comma, so it must hold at least one JSON member. The
    // name "audio test" is what content errors report as their source.
    AudioSource* LoadSource(const std::string& fields) {
        std::string scene = R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", )" + fields +
                            "}]}]}";
        auto roots = SceneFile::LoadDocument(Json::parse(scene), "audio test", nullptr);
        return roots.front()->GetComponent<AudioSource>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.51 s is 30.6 frames and runs
    // 31.
    void RunSeconds(double seconds) { runtime->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<Runtime> runtime;
};

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheStart) {
    AudioSource* source = LoadSource(R"("clip": "Sounds/Theme", "loop": true)");
    runtime->Frame();
    source->Play();
    RunSeconds(0.5);
    // The tolerance is a little over one frame, 1/60 s or about 0.017.
    EXPECT_NEAR(source->playbackTime(), 0.5, 0.02);
    source->Play();
    EXPECT_EQ(source->playCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    // No frame has run since the second Play, so the time is exactly zero.
    EXPECT_DOUBLE_EQ(source->playbackTime(), 0);
}

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInGameTime) {
    AudioSource* source = LoadSource(R"("clip": "Sounds/Click", "pitch": 0.5)");
    double length = source->clip->duration() * 2;  // half speed: twice as long
    source->Play();
    RunSeconds(length * 0.5);
    EXPECT_TRUE(source->isPlaying());
    // Rounding to whole frames can lose up to half a frame in each call; the extra 0.05 s, three
    // frames, makes sure the end is passed.
    RunSeconds(length * 0.5 + 0.05);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0);
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
    AudioSource* source = LoadSource(R"("clip": "Sounds/Click", "loop": true)");
    source->Play();
    // Three lengths would have ended a single play. The reported time wraps, so it stays below one
    // length.
    RunSeconds(source->clip->duration() * 3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->playbackTime(), source->clip->duration());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HidingTheSourceStopsIt) {
    AudioSource* source = LoadSource(R"("clip": "Sounds/Theme", "loop": true, "playOnCreate": true)");
    // The play is counted during loading, before any frame has run.
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_TRUE(source->isPlaying());
    // The clip loops and no frame runs in between, so only hiding the object can have stopped it.
    source->object().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsPlayTogetherAndVolumeChangesWhilePlaying) {
    AudioSource* theme = LoadSource(R"("clip": "Sounds/Theme", "loop": true, "volume": 0.5)");
    AudioSource* click = LoadSource(R"("clip": "Sounds/Click")");
    theme->Play();
    click->Play();
    runtime->Frame();
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_TRUE(click->isPlaying());
    theme->SetVolume(1.5f);
    // Volumes above 1 are clamped to 1.
    EXPECT_EQ(theme->volume, 1.0f);
    EXPECT_TRUE(theme->isPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutClipCountsPlaysButIsSilent) {
    AudioSource* source = LoadSource(R"("clip": "")");
    source->Play();
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipIsAContentErrorNamingThePath) {
    try {
        LoadSource(R"("clip": "Sounds/Nowhere")");
        // FAIL returns from the test rather than throwing, so the catch below cannot swallow it.
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("audio test: object 'Speaker', field 'AudioSource.clip'"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Sounds/Nowhere"), std::string::npos);
    }
}

TEST_F(AudioSourceTest, GameRunsOnWithoutAnAudioDevice) {
    struct Case {
        const char* what;
        bool forceOff;
        const char* driver;
    };
    const Case cases[] = {
        {"dummy driver", false, "dummy"},
        {"device forced off", true, "pulseaudio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The runtime from SetUp goes first, so that the new driver and setting apply to a runtime
        // built after them.
        runtime.reset();
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        Audio::ForceNoDevice(c.forceOff);
        runtime = std::make_unique<Runtime>();
        runtime->clock().SetFixedStep(true);
        AudioSource* source = LoadSource(R"("clip": "Sounds/Click", "playOnCreate": true)");
        runtime->RunFrames(30);
        EXPECT_FALSE(Audio::Get().deviceReady());
        EXPECT_EQ(source->playCount(), 1);
        source->Play();
        runtime->RunFrames(30);
        EXPECT_EQ(source->playCount(), 2);
        // Each case has a fresh runtime whose clock starts at zero, so two runs of 30 frames give
        // 60.
        EXPECT_EQ(runtime->clock().frameCount(), 60u);
    }
    // The environment belongs to the whole process, and the last case leaves it at "pulseaudio".
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
