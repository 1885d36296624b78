// Raw events become per-frame touches, pointer states and keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_tape.h"

using namespace platform;

namespace {

// Feeds input events into an InputSystem, steps a Runtime frame by frame, and checks what the
// static Input queries answer after each step. Events come either through ScriptedInput or through
// a one-shot closure that talks to the system directly. Either way they show up only once
// rt.Frame() has run, so the order is queue, step, check. A separate test records such a run to a
// tape and reads it back, both as text and as parsed entries.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.clock().SetFixedStep(true);
        script.Attach();
        // Clearing raw after the call makes each closure last one frame; otherwise the tap test's
        // second frame would press the finger again.
        in.AddPump([this](InputSystem& s) {
            if (raw) raw(s);
            raw = nullptr;
        });
    }
    // Must stay above `in`: members are initialized in declaration order, and `in` binds to a
    // system owned by this runtime.
    Runtime rt;
    ScriptedInput script;
    InputSystem& in = rt.system<InputSystem>();
    std::function<void(InputSystem&)> raw;  // events for the next frame, straight to the system
};

}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesWithPerFrameMovement) {
    script.Press({100, 100});
    rt.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());

    script.Move({130, 90});
    rt.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Movement is measured against the previous frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
    EXPECT_FALSE(Input::GetPointerDown());

    // A frame without events turns a held touch Stationary with zero movement.
    rt.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));

    script.Release();
    rt.Frame();
    // An ended touch is still listed for one frame, so its Ended phase can be seen; the following
    // frame drops it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), Vec2(130, 90));

    rt.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputTest, TapWithinOneFrameStillShowsBothDownAndUp) {
    raw = [](InputSystem& s) {
        s.FingerDown(3, {10, 10});
        s.FingerUp(3, {10, 10});
    };
    rt.Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    // Down and up arrived together, but the up is held back to the next frame, so code polling
    // once per frame misses neither.
    EXPECT_FALSE(Input::GetPointerUp());
    rt.Frame();
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(InputTest, MouseStandsInForTheFirstFingerOnlyWhileNoFingerTouches) {
    raw = [](InputSystem& s) { s.MouseButton(true, {50, 60}); };
    rt.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetPointerDown());

    raw = [](InputSystem& s) { s.MouseMove({70, 60}); };
    rt.Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));

    // The mouse button is still down here, yet the count stays 1: the real finger replaces the
    // mouse's touch instead of joining it.
    script.Press({400, 400}, 5);
    rt.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
}

TEST_F(InputTest, TwoFingersAreTwoTouchesAndThePointerIsTheFirst) {
    script.Press({10, 10}, 0);
    script.Press({200, 200}, 1);
    rt.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
    script.Release(0);
    rt.Frame();
    // The first frame still lists finger 0 as ended; it takes this second one to remove it.
    rt.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 1 has moved down to index 0, so a finger must be followed by its fingerId and not by
    // its index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, KeysGoDownHeldAndUpInSuccessiveFrames) {
    // One PressKey call gives both edges, down in the next frame and up in the one after.
    script.PressKey(Key::Back);
    rt.Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_FALSE(Input::GetBackKeyUp());
    rt.Frame();
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetBackKeyUp());
    rt.Frame();
    EXPECT_FALSE(Input::GetBackKeyUp());

    raw = [](InputSystem& s) {
        s.KeyEvent(Key::Left, true);
        s.KeyEvent(Key::Left, false);
    };
    rt.Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_FALSE(Input::GetKeyUp(Key::Left));
    rt.Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
}

TEST_F(InputTest, OverUiAnswersForThePointerAndEachTouch) {
    in.SetOverUiTest([](Vec2 p) { return p.x < 100; });
    script.Press({50, 50}, 0);
    script.Press({500, 50}, 1);
    rt.Frame();
    EXPECT_TRUE(Input::IsPointerOverUI());
    EXPECT_TRUE(Input::IsTouchOverUI(0));
    EXPECT_FALSE(Input::IsTouchOverUI(1));
    // There is no touch 7, and the answer is a plain false.
    EXPECT_FALSE(Input::IsTouchOverUI(7));
}

// A recorder on the input system writes each event with the frame it counts for, the
// screen's size from the first frame on, and the run's length, exactly as a tape reads back.
TEST(InputRecording, EachEventBecomesALineWithTheFrameItCountsFor) {
    std::string path = ::testing::TempDir() + "recorded_input.tape";
    // The screen size is shared beyond this test's Runtime, so it is saved here and put back after
    // the run.
    const int oldWidth = Screen::width(), oldHeight = Screen::height();
    {
        Runtime rt;
        rt.clock().SetFixedStep(true);
        Screen::SetSize(640, 360);
        ScriptedInput script;
        script.Attach();
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path));
        recorder.Attach(rt.system<InputSystem>());
        rt.Frame();
        script.Press({10.5f, 20.25f});
        rt.Frame();
        // One third has no exact decimal form; as a float it needs nine digits, 0.333333343, to
        // read back as the same value.
        script.Move({1.0f / 3.0f, 700.125f});
        rt.Frame();
        script.Release();
        script.PressKey(Key::Back);
        Screen::SetSize(360, 640);
        rt.Frame();
        rt.Frame();
        recorder.Finish(5);
    }
    Screen::SetSize(oldWidth, oldHeight);
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Frames count from 0, so the press made after the first Frame() belongs to frame 1. The
    // release repeats the last position, and the key's up lands in frame 4, one after its down.
    EXPECT_EQ(lines, (std::vector<std::string>{"hollowmere-input 1", "0 resize 640 360", "1 fdown 0 10.5 20.25",
                                               "2 fmove 0 0.333333343 700.125", "3 fup 0 0.333333343 700.125",
                                               "3 kdown 0 0 0", "3 resize 360 640", "4 kup 0 0 0", "end 5"}));
    std::string error;
    std::optional<InputTape> tape = InputTape::Load(path, error);
    ASSERT_TRUE(tape) << error;
    // Nine lines less the header and the end line leave seven entries; index 2 is the move.
    ASSERT_EQ(tape->entries.size(), 7u);
    EXPECT_EQ(tape->entries[2].event.position, Vec2(1.0f / 3.0f, 700.125f)) << "positions come back exact";
    EXPECT_EQ(tape->endFrame, 5);
    std::remove(path.c_str());
}
