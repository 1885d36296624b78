// The window: Screen follows the drawable, system events become game input, quitting; and
// the command-line runner built on it (arguments, scripted taps, the screenshot).
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/storage/png.h"
#include "platform/scene/resources.h"
#include "platform/app/launch_report.h"
#include "platform/app/runner.h"
#include "platform/scene/runtime.h"
#include "platform/app/screen.h"
#include "platform/app/services.h"
#include "platform/app/window.h"

using namespace platform;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class WindowTest : public ::testing::Test {
protected:
    // The fatal check on the window ends a test before its body when no window opens, so the
    // bodies use the pointer without testing it for null.
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        window = Window::Open(kWidth, kHeight, "window test");
        ASSERT_NE(window, nullptr) << "no GL window (is SDL_VIDEODRIVER=offscreen set?)";
    }
    // The quit request is not part of the fixture's own data, and the closing test leaves it set.
    // Without this, a later test in the same process that expects no request could start with one.
    void TearDown() override { ClearQuitRequest(); }

    Runtime rt;
    // Borrowed: the fixture never deletes it, and a second Window::Open hands out this same
    // pointer.
    Window* window = nullptr;
};

TEST_F(WindowTest, ScreenFollowsTheDrawableSize) {
    EXPECT_EQ(Screen::width(), window->drawableWidth());
    EXPECT_EQ(Screen::height(), window->drawableHeight());
    // The drawable must have exactly the size asked for, one pixel to a window unit. The pointer
    // test below relies on that when it works out its positions from kWidth and kHeight.
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    EXPECT_EQ(Window::Open(50, 50, "again"), window) << "a second open returns the open window";
    EXPECT_EQ(Window::Current(), window);

    window->Resize(400, 300);
    // The new size is checked only after a frame has run, so nothing here promises that Screen has
    // changed as soon as Resize returns.
    rt.Frame();
    EXPECT_EQ(window->drawableWidth(), 400);
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
}

// Takes x and y in SDL's window coordinates, counted from the top left. The which argument tells a
// real mouse (0 here) from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Unlike the mouse, a finger's x and y are fractions of the window from 0 to 1, again from the top
// left.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the key code is filled in and the scancode stays zero, so these tests cover the mapping by
// code and not by the key's place on the keyboard.
SDL_Event KeyDown(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.state = SDL_PRESSED;
    return e;
}

struct PointerCase {
    const char* name;
    SDL_Event event;
    // When false, the event must not count as a press, and position is left empty and unchecked.
    bool pressed;
    Vec2 position;  // pixels from the bottom-left
};

TEST_F(WindowTest, MouseAndFingerEventsBecomeBottomLeftPixels) {
    // A mouse pixel is reported at its centre with y turned over: (10, 20) in a window 200 high
    // gives x 10.5 and y 200 - 20.5 = 179.5. A finger has no half pixel added: (0.25, 0.25) gives
    // x 320 * 0.25 = 80 and y 200 * 0.75 = 150.
    const std::vector<PointerCase> cases = {
        {"left button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), true, {10.5f, kHeight - 20.5f}},
        {"right button is ignored", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), false, {}},
        {"mouse made from a touch is ignored",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), false, {}},
        {"finger", Finger(SDL_FINGERDOWN, 3, 0.25f, 0.25f), true, {kWidth * 0.25f, kHeight * 0.75f}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SDL_PushEvent takes a pointer to a non-const event, so the const case is copied first.
        SDL_Event e = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        rt.Frame();
        EXPECT_EQ(Input::GetPointerDown(), c.pressed);
        if (c.pressed) {
            EXPECT_NEAR(Input::pointerPosition().x, c.position.x, 1e-3f);
            EXPECT_NEAR(Input::pointerPosition().y, c.position.y, 1e-3f);
        }
        // Let go again so the next case starts with nothing held.
        SDL_Event up = e.type == SDL_FINGERDOWN ? Finger(SDL_FINGERUP, 3, 0.25f, 0.25f)
                                                : MouseButton(SDL_MOUSEBUTTONUP, e.button.button, 10, 20, e.button.which);
        SDL_PushEvent(&up);
        // GetPointer tells whether the pointer is held, GetPointerDown only that it was just
        // pressed. A pointer still held here could hide the next case's press.
        rt.RunFrames(2);
        EXPECT_FALSE(Input::GetPointer());
    }
}

TEST_F(WindowTest, EscapeAndTheSystemBackKeyAreBackAndArrowsAreArrows) {
    const std::vector<std::pair<SDL_Keycode, Key>> cases = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
    };
    for (auto [code, key] : cases) {
        SCOPED_TRACE(SDL_GetKeyName(code));
        SDL_Event e = KeyDown(code);
        SDL_PushEvent(&e);
        rt.Frame();
        EXPECT_TRUE(Input::GetKeyDown(key));
        // The same event is sent again as a release, so it names the same key. Escape and the
        // system back key share Key::Back; without the release, the second case could find Back
        // still held and see no new press.
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        rt.Frame();
        EXPECT_FALSE(Input::GetKey(key));
    }
}

TEST_F(WindowTest, ClosingTheWindowAsksTheGameToQuit) {
    // Holds only while no earlier test has left a request behind, which is what TearDown sees to.
    ASSERT_FALSE(QuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    rt.Frame();
    EXPECT_TRUE(QuitRequested());
}

// --- the runner ---

struct ArgsCase {
    std::vector<std::string> args;
    bool ok;
};

TEST(RunnerOptions, ParsesTheCommandLineAndRejectsNonsense) {
    std::string error;
    // One --tap takes several values: "5,6@7" has no flag of its own and still counts, so the two
    // flags give three taps. Each reads x,y@frame.
    auto full = ParseRunOptions({"--scene", "Start Scene", "--frames", "12", "--screenshot", "/tmp/x.png", "--size",
                                 "720x1280", "--tap", "100,200@3", "5,6@7", "--tap", "1,2@0", "--stats", "--samples", "2"},
                                error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->scene, "Start Scene");
    EXPECT_EQ(full->frames, 12);
    EXPECT_EQ(full->screenshot, "/tmp/x.png");
    EXPECT_EQ(full->width, 720);
    EXPECT_EQ(full->height, 1280);
    ASSERT_EQ(full->taps.size(), 3u);
    EXPECT_EQ(full->taps[0].fromTopLeft, Vec2(100, 200));
    EXPECT_EQ(full->taps[0].frame, 3);
    EXPECT_EQ(full->taps[2].frame, 0);
    EXPECT_TRUE(full->stats);
    EXPECT_EQ(full->samples, 2);

    auto none = ParseRunOptions({}, error);
    ASSERT_TRUE(none);
    // Without a flag, frames and samples hold -1, a value the parser refuses when it is typed: the
    // list below has "--samples -1" as an error.
    EXPECT_EQ(none->frames, -1);
    EXPECT_EQ(none->width, 1280);
    EXPECT_EQ(none->height, 720);
    EXPECT_FALSE(none->stats);
    EXPECT_EQ(none->samples, -1);
    EXPECT_FALSE(none->windowless);
    auto replay = ParseRunOptions({"--replay", "run.tape", "--windowless"}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replay, "run.tape");
    EXPECT_TRUE(replay->windowless);

    // Several of these look like numbers but do not fit. 4294967297 is 2^32 + 1 and would pass as
    // a width of 1 if cut to 32 bits; 2147483647 is the largest int, so a release two frames later
    // would overflow; 100000x100000 fits on each side but makes 10^10 pixels. The last entry joins
    // two options that are accepted separately and refused together.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "ten"}, {"--frames", "-2"},
                                               {"--size", "720"}, {"--size", "0x10"}, {"--tap", "1,2"},
                                               {"--tap", "1;2@3"}, {"--samples", "-1"},
                                               {"--samples", "x"}, {"--bogus"}, {"--tap", "10,10@2147483647"},
                                               {"--tap", "10,10@99999999999"}, {"--frames", "99999999999"},
                                               {"--size", "4294967297x720"}, {"--size", "100000x100000"},
                                               {"--windowless", "--screenshot", "x.png"}}) {
        // Emptied each time, so that a message found afterwards was written by this call and not
        // by the one before.
        error.clear();
        EXPECT_FALSE(ParseRunOptions(bad, error)) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

// Remembers the frames in which the pointer went down and up, and where.
class TapProbe : public Component {
public:
    void Update() override {
        if (Input::GetPointerDown()) {
            downFrame = Time::frameCount();
            downAt = Input::pointerPosition();
        }
        if (Input::GetPointerUp()) upFrame = Time::frameCount();
    }
    // Zero means not seen yet. A later press or release overwrites the earlier one, so the probe
    // tells about the last tap only.
    uint64_t downFrame = 0, upFrame = 0;
    Vec2 downAt{0};
};

// A scene folder of its own, so the run depends on nothing but the runner; one a process, as
// the runner's tests run side by side.
class ScratchScenes {
public:
    ScratchScenes()
        : root_(std::filesystem::temp_directory_path() / ("hollowmere_runner_test-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root_ / "Scenes");
        // The stream is a temporary that closes at the end of the statement, so the scene is fully
        // written before the roots point at it.
        std::ofstream(root_ / "Scenes" / "Tiny.json")
            << R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}]})";
        Resources::SetRoots({root_.string()});
    }
    ~ScratchScenes() {
        // The roots are shared by the whole process, so the usual asset folders are put back
        // before this one is deleted; later tests would otherwise look in a folder that is gone.
        Resources::SetRoots({HM_ASSETS_DIR, HM_GENERATED_DIR});
        std::filesystem::remove_all(root_);
    }
    std::string File(const char* name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

TEST(Runner, RunsFramesWithScriptedTapsAndWritesTheLastFrame) {
    // Declared first and so destroyed last: the folder and its roots outlive the runtime and the
    // runner.
    ScratchScenes scenes;
    std::string shot = scenes.File("shot.png");
    Runtime rt;
    RunOptions options;
    options.scene = "Tiny";
    options.frames = 8;
    options.width = 96;
    options.height = 64;
    options.screenshot = shot;
    options.taps = {{{10, 20}, 3}};
    Runner runner(options);
    ASSERT_TRUE(runner.Start());
    // Made before the first Step, so the probe is there for all eight frames.
    auto* probe = rt.CreateObject("Probe")->AddComponent<TapProbe>();
    int steps = 0;
    while (runner.Step()) ++steps;
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(runner.Finish(), 0);

    // Taps count frames from 0 while Time::frameCount() is already 1 in the first frame, so index
    // 3 shows up as 4 and the release as 6. Both fall within the eight frames of the run.
    EXPECT_EQ(probe->downFrame, 4u) << "pressed in the fourth frame (index 3)";
    EXPECT_EQ(probe->upFrame, 6u) << "released two frames later";
    EXPECT_EQ(probe->downAt, Vec2(10.5f, 64 - 20.5f));
    // The picture is read only after Finish has returned 0, and its size must be that of the run's
    // own window, not the default one.
    std::optional<Image> image = LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 96);
    EXPECT_EQ(image->height, 64);
}

// Uses the same monotonic clock as the report's time stamp, so the two can be compared. The
// seconds are widened before the multiplication to keep the product in 64 bits.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What is waiting on the pipe now (it never blocks).
std::string Drain(int fd) {
    std::string text;
    char buffer[128];
    // The loop ends when read gives 0 or -1. On an empty pipe whose write end is still open it
    // gives -1 only because the pipe is non-blocking; otherwise this would wait forever.
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
}

// The launcher's end of a report pipe, named to the game through the variable while it lives.
class ReportPipe {
public:
    ReportPipe() {
        EXPECT_EQ(pipe2(fds_, O_NONBLOCK | O_CLOEXEC), 0);
        // The variable carries the number of the write end as decimal text, replacing any earlier
        // value.
        setenv("HOLLOWMERE_FIRST_FRAME_FD", std::to_string(fds_[1]).c_str(), 1);
    }
    ~ReportPipe() {
        // Unset before closing, so the variable never names a descriptor that is closed or already
        // used for something else.
        unsetenv("HOLLOWMERE_FIRST_FRAME_FD");
        close(fds_[0]);
        close(fds_[1]);
    }
    // Reading empties the pipe, so a second call returns only what was written since the first.
    std::string Take() { return Drain(fds_[0]); }

private:
    int fds_[2] = {-1, -1};
};

TEST(LaunchReport, LinesReadBackAndOthersAreRefused) {
    EXPECT_EQ(ParseFirstFrameLine(FirstFrameLine(123456789012345)), std::optional<std::int64_t>(123456789012345));
    EXPECT_EQ(ParseFirstFrameLine("first-frame 7"), std::optional<std::int64_t>(7)) << "the newline is optional";
    // The last value is above the largest 64-bit signed integer, about 9.2 * 10^18, and must be
    // refused rather than wrapped or clamped.
    for (const char* bad : {"", "first-frame ", "first-frame -5\n", "first-frame 12x\n", "frame 12\n",
                            "first-frame 99999999999999999999\n"})
        EXPECT_FALSE(ParseFirstFrameLine(bad)) << bad;
}

TEST(LaunchReport, PeakMemoryLineIsFoundAmongTheReportsLines) {
    EXPECT_EQ(FindPeakMemoryLine(PeakMemoryLine(123456)), std::optional<long>(123456));
    EXPECT_EQ(FindPeakMemoryLine(FirstFrameLine(99) + PeakMemoryLine(7)), std::optional<long>(7));
    EXPECT_EQ(FindPeakMemoryLine("peak-memory 42"), std::optional<long>(42)) << "the newline is optional";
    // The name has to begin its line and the number has to end it: "xpeak-memory 5" and
    // "peak-memory 5x" both fail.
    for (const char* bad : {"", "first-frame 12\n", "peak-memory \n", "peak-memory -3\n", "peak-memory 5x\n",
                            "xpeak-memory 5\n"})
        EXPECT_FALSE(FindPeakMemoryLine(bad)) << bad;
}

TEST(LaunchReport, PeakMemoryIsTheProcesssOwnPeak) {
    ReportPipe report;
    std::vector<char> touched(8 << 20, 1);  // resident now, so the peak is at least this much
    ReportPeakMemory();
    std::optional<long> peak = FindPeakMemoryLine(report.Take());
    ASSERT_TRUE(peak);
    // 8 << 20 bytes divided by 1024 is 8192, so the line is read in units of 1024 bytes. This is a
    // lower bound, as the rest of the process counts too.
    EXPECT_GE(*peak, static_cast<long>(touched.size() / 1024));
}

TEST(LaunchReport, TheDescriptorComesFromTheVariable) {
    struct Case {
        const char* value;  // null: unset
        int fd;
    };
    // The variable changes between calls in one process, so it has to be read afresh on each call.
    // Everything that is not a descriptor number fitting an int comes back as -1.
    for (const Case& c : {Case{nullptr, -1}, Case{"5", 5}, Case{"", -1}, Case{"three", -1}, Case{"-1", -1},
                          Case{"99999999999", -1}}) {
        if (c.value) setenv("HOLLOWMERE_FIRST_FRAME_FD", c.value, 1);
        else unsetenv("HOLLOWMERE_FIRST_FRAME_FD");
        EXPECT_EQ(FirstFrameReportFd(), c.fd) << (c.value ? c.value : "unset");
    }
    // Leaves nothing set, or a runner started later in this process would take the last value for
    // its own.
    unsetenv("HOLLOWMERE_FIRST_FRAME_FD");
}

TEST(Runner, SaysOnceWhenItsFirstFrameIsShown) {
    ScratchScenes scenes;
    // The pipe exists before the runner does, so the variable is set whenever the runner looks at
    // it.
    ReportPipe report;
    Runtime rt;
    RunOptions options;
    options.scene = "Tiny";
    options.frames = 3;
    options.width = 96;
    options.height = 64;
    Runner runner(options);
    ASSERT_TRUE(runner.Start());
    // Readings on both sides of the first Step bracket the reported time, which proves that it was
    // taken during that frame without guessing how long a frame lasts.
    std::int64_t before = MonotonicNanoseconds();
    ASSERT_TRUE(runner.Step());
    std::int64_t after = MonotonicNanoseconds();
    std::optional<std::int64_t> shown = ParseFirstFrameLine(report.Take());
    ASSERT_TRUE(shown) << "a line after the first frame";
    EXPECT_GE(*shown, before);
    EXPECT_LE(*shown, after);
    while (runner.Step()) {
    }
    EXPECT_EQ(report.Take(), "") << "later frames say nothing";
}

TEST(Runner, AWindowlessRunShowsNoFrameAndSaysNothing) {
    ScratchScenes scenes;
    ReportPipe report;
    Runtime rt;
    RunOptions options;
    options.scene = "Tiny";
    options.frames = 2;
    options.windowless = true;
    Runner runner(options);
    ASSERT_TRUE(runner.Start());
    while (runner.Step()) {
    }
    // An empty result is a real answer here and not a timeout, since the pipe is read without
    // blocking after the run has ended.
    EXPECT_EQ(report.Take(), "");
}

}  // namespace
