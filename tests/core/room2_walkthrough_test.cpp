// Room 2, the engine room, played by touches alone: the valve wheel opens the hatch with the
// keypad's code, the keypad starts the engine and the fan, the fan reversed frees the crank,
// the crank lifts the locker's grille on the segment clue, the segment display lights the
// sequence buttons whose order the pipes tell, the sequence shows the safe's combination, the
// safe holds the door's symbols and the knob's setting, the crane drops its weight into the
// hopper to lift the door's bar, and the handle opens the door to the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/hero.h"
#include "devices/rotators.h"
#include "devices/snapping_dials.h"
#include "devices/turning_devices.h"
#include "platform/storage/key_value_store.h"
#include "shell/main_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;

class Room2Walkthrough : public ::testing::Test {
protected:
    Walkthrough game{2};

    void WalkTo(const std::string& spotName) {
        game.TapObject(spotName);
        EXPECT_TRUE(game.hero().isMoving) << "tapping " << spotName << " did not start a walk";
        game.WaitUntilAtSpot();
        ASSERT_EQ(game.spot(), game.SpotNamed(spotName));
    }
    void GoBack() {
        game.TapButton("Return Button");
        game.WaitUntilAtSpot();
        ASSERT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    }

    // Slides across the room until the view faces about `heading` (degrees, 0 north, 90 east).
    void Face(float heading) {
        for (int i = 0; i < 12; ++i) {
            float off = std::fmod(heading - game.Heading() + 540.0f, 360.0f) - 180.0f;
            if (std::abs(off) < 10) return;
            float pixels = std::clamp(off * 10.8f, -900.0f, 900.0f);  // about 0.093 degrees a pixel
            Vec2 from(640 + pixels / 2, 430);
            game.Drag(from, Vec2(-pixels, 0), 30);
        }
        ADD_FAILURE() << "could not face " << heading;
    }
    Vec2 OnScreen(const std::string& path) {
        Vec2 p(0);
        EXPECT_TRUE(game.ColliderScreenPoint(path, p)) << path << " is not on the screen";
        return p;
    }
    // A finger going round the device's centre, `sweep` degrees (counter-clockwise positive),
    // 5 degrees a frame, starting to the right of it.
    void TurnAround(const std::string& path, float sweep, float radius) {
        Vec2 centre = game.ScreenPointOf(game.Find(path)->transform.position());
        int steps = static_cast<int>(std::abs(sweep) / 5.0f);
        game.input().Press(centre + Vec2(radius, 0));
        game.Step();
        for (int i = 1; i <= steps; ++i) {
            float a = glm::radians(sweep * static_cast<float>(i) / static_cast<float>(steps));
            game.input().Move(centre + radius * Vec2(std::cos(a), std::sin(a)));
            game.Step();
        }
        game.input().Release();
        game.Step();
    }
    void Slide(const std::string& path, Vec2 by, int steps) { game.Drag(OnScreen(path), by, steps); }
    void Hold(const std::string& path, int frames) {
        game.input().Press(OnScreen(path));
        game.Step(frames);
        game.input().Release();
        game.Step();
    }
    void Press(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) game.TapObject(path);
    }
    bool Shown(const std::string& path) { return game.Find(path)->activeInHierarchy(); }
    int Value(const std::string& path) { return game.IntValue(path, "value"); }

    // --- the chain, from the centre spot back to it ---
    void OpenHatch() {
        WalkTo("Pipes Spot");
        TurnAround("Valve Wheel", 540, 80);
        EXPECT_EQ(game.Get<Wheel>("Valve Wheel")->rotationValue, 180);
        EXPECT_TRUE(game.BoolValue("Hatch Door", "isOpen"));
        GoBack();
    }
    void StartEngine() {
        WalkTo("Keypad Spot");
        Press("Key 9");  // a wrong start, taken back
        Press("Delete Key");
        for (const char* key : {"Key 3", "Key 1", "Key 4", "Key 2"}) Press(key);
        int offs = game.SoundCount("Off");
        Press("Enter Key");
        EXPECT_TRUE(game.BoolValue("Keypad Lock", "powered"));
        EXPECT_EQ(game.SoundCount("Off"), offs) << "a right code does not sound wrong";
        EXPECT_TRUE(game.Get<Rotator>("Flywheel")->isActivated);
        EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isActivated);
        EXPECT_TRUE(Shown("LED Digits"));
    }
    void ReverseFan() {
        EXPECT_FALSE(game.Get<RotatorConstant>("Fan")->isClockwise);
        Press("Reverse Button");
        EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isClockwise);
        EXPECT_FALSE(Shown("Crank Clamp"));
        game.Step(40);  // the button comes back out
        GoBack();
    }
    void RaiseGrille() {
        WalkTo("Locker Spot");
        TurnAround("Crank", 1260, 50);
        EXPECT_EQ(game.Get<Crank>("Crank")->rotationValue, 360);
        EXPECT_NEAR(game.Find("Grille")->transform.localPosition.y, 1.35f, 1e-4f);
        GoBack();
    }
    void SetSegments() {
        WalkTo("Console Spot");
        for (int s : {0, 1, 6, 4, 3}) Press("Segment Key " + std::to_string(s));
        Press("Right Key");
        for (int s : {0, 1, 2}) Press("Segment Key " + std::to_string(s));
        EXPECT_TRUE(game.BoolValue("LED Lock", "solved"));
        EXPECT_TRUE(Shown("Sequence Buttons"));
    }
    void PlaySequence() {
        for (int b : {2, 0, 1}) Press("Sequence Button " + std::to_string(b));
        EXPECT_TRUE(game.BoolValue("Sequence Lock", "isSolved"));
        EXPECT_TRUE(Shown("Dial Clue"));
        GoBack();
    }
    void OpenSafe() {
        WalkTo("Locker Spot");
        Slide("Combination Dial", Vec2(-260, 0), 26);
        EXPECT_EQ(Value("Combination Dial"), 7);
        EXPECT_FALSE(game.BoolValue("Safe Door", "isOpen"));
        TurnAround("Snap Dial", 300, 40);
        EXPECT_EQ(Value("Snap Dial"), 1);
        EXPECT_TRUE(game.BoolValue("Safe Door", "isOpen"));
        game.Step(70);
        game.TapObject("Safe Note");  // a close look at the note, and back
        EXPECT_TRUE(game.hero().isAnimating);
        game.WaitUntilIdle();
        game.WaitUntilAtSpot();
        GoBack();
    }
    void DropWeight() {
        Face(180);
        WalkTo("Door Spot");
        int offs = game.SoundCount("Off");
        game.TapObject("Door");
        game.Step(10);
        EXPECT_EQ(game.SoundCount("Off"), offs + 1) << "the shut door rattles";
        Press("Selector Knob", 2);
        EXPECT_EQ(Value("Selector Knob"), 2);
        Hold("Crane Left", 118);  // 1.8 m at 0.9 m a second, then the nearest stop
        EXPECT_NEAR(game.Find("Trolley")->transform.localPosition.x, -0.6f, 1e-4f);
        Slide("Claw Lever", Vec2(0, 160), 16);
        game.StepUntil([&] { return game.BoolValue("Hopper Zone", "landed"); }, "the weight to land in the hopper", 240);
        game.Step(70);
        EXPECT_TRUE(game.BoolValue("Door", "barUp"));
    }
    void EnterSymbols() {
        Press("Symbol 0 Up", 3);
        Press("Symbol 2 Up");
        EXPECT_TRUE(game.BoolValue("Door", "coded"));
    }
    void OpenDoorAndLeave() {
        TurnAround("Door Handle", 300, 30);
        EXPECT_TRUE(game.BoolValue("Door", "isOpen"));
        EXPECT_NEAR(game.Get<DoorHandle>("Door Handle")->rotationValue, 0, 1e-4f) << "the handle springs back";
        game.Step(80);
        game.TapObject("Exit");
        game.StepUntil([&] { return game.manager().levelCompleted(); }, "the level's end");
        EXPECT_TRUE(Shown("Normal Panel"));
        EXPECT_FALSE(platform::Store().Has("HollowmereBasic2")) << "the finished room's save is gone";
    }
    // Out through the pause panel to the main menu, and the room entered again as the map's
    // continue enters it.
    void LeaveAndContinue() {
        game.TapButton("Pause Button");
        game.TapButton("Main Menu Button");
        ASSERT_TRUE(game.WaitForScene<MainManager>());
        ASSERT_TRUE(platform::Store().Has("HollowmereBasic2"));
        game.Enter(2, true);
    }
};

TEST_F(Room2Walkthrough, SolvedFromAFreshStartByTouchesAlone) {
    OpenHatch();
    StartEngine();
    ReverseFan();
    RaiseGrille();
    SetSegments();
    PlaySequence();
    OpenSafe();
    DropWeight();
    EnterSymbols();
    OpenDoorAndLeave();
}

TEST_F(Room2Walkthrough, AContinuedGameFindsTheEngineRoomAsItWasLeftAndIsFinished) {
    OpenHatch();
    StartEngine();
    ReverseFan();
    RaiseGrille();
    SetSegments();
    PlaySequence();
    OpenSafe();
    LeaveAndContinue();

    EXPECT_EQ(game.spot(), game.SpotNamed("Locker Spot")) << "the last spot walked to";
    EXPECT_TRUE(game.AtSpot());
    EXPECT_TRUE(game.BoolValue("Hatch Door", "isOpen"));
    EXPECT_NEAR(game.Find("Hatch Door")->transform.localEulerAngles().y, 105, 0.5f);
    EXPECT_TRUE(game.BoolValue("Keypad Lock", "powered"));
    EXPECT_TRUE(game.Get<Rotator>("Flywheel")->isActivated);
    EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isActivated);
    EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isClockwise);
    EXPECT_TRUE(Shown("LED Digits"));
    EXPECT_FALSE(Shown("Crank Clamp"));
    EXPECT_TRUE(game.BoolValue("Crank", "raised"));
    EXPECT_NEAR(game.Find("Grille")->transform.localPosition.y, 1.35f, 1e-4f);
    EXPECT_TRUE(game.BoolValue("LED Lock", "solved"));
    EXPECT_TRUE(Shown("Sequence Buttons"));
    EXPECT_TRUE(Shown("Dial Clue"));
    EXPECT_TRUE(game.BoolValue("Safe Door", "isOpen"));
    EXPECT_NEAR(game.Find("Safe Door")->transform.localEulerAngles().y, 110, 0.5f);

    GoBack();
    DropWeight();
    EnterSymbols();
    LeaveAndContinue();
    EXPECT_EQ(game.spot(), game.SpotNamed("Door Spot"));
    EXPECT_TRUE(game.BoolValue("Door", "barUp"));
    EXPECT_TRUE(game.BoolValue("Door", "coded"));
    EXPECT_TRUE(game.BoolValue("Hopper Zone", "landed"));
    EXPECT_NEAR(game.Find("Door Bar")->transform.localPosition.y, 2.25f, 1e-4f);
    EXPECT_TRUE(Shown("Bolt Lamp/Lamp On")) << "the unbolted door's lamp";
    OpenDoorAndLeave();

    game.TapButton("Normal Panel/Card/Next Level Button");
    ASSERT_TRUE(game.FollowSceneChange());
    EXPECT_EQ(GameManager::level, 3);
    EXPECT_EQ(game.room().object().name, "Room 3");
}

TEST_F(Room2Walkthrough, LockedThingsAnswerEveryTap) {
    int offs = game.SoundCount("Off");
    WalkTo("Pipes Spot");
    game.TapObject("Hatch Door");
    EXPECT_EQ(game.SoundCount("Off"), offs + 1);
    GoBack();
    WalkTo("Locker Spot");
    game.TapObject("Crank Clamp");
    game.TapObject("Safe Door");
    EXPECT_EQ(game.SoundCount("Off"), offs + 3);
    // The clamp holds the crank: a turn does nothing.
    TurnAround("Crank", 360, 50);
    EXPECT_EQ(game.Get<Crank>("Crank")->rotationValue, 0);
    GoBack();
    WalkTo("Keypad Spot");
    for (const char* key : {"Key 1", "Key 1", "Key 1", "Key 1"}) Press(key);
    int clicks = game.SoundCount("MetalClick");
    Press("Enter Key");
    EXPECT_EQ(game.SoundCount("MetalClick"), clicks + 1);
    EXPECT_EQ(game.SoundCount("Off"), offs + 4) << "a wrong code sounds wrong";
    EXPECT_FALSE(game.BoolValue("Keypad Lock", "powered"));
    // The reverse button does nothing to a stopped fan but still answers.
    Press("Reverse Button");
    EXPECT_FALSE(game.Get<RotatorConstant>("Fan")->isClockwise);
}

TEST_F(Room2Walkthrough, AMissedDropIsHungAgainByTheLever) {
    Face(180);
    WalkTo("Door Spot");
    Press("Selector Knob", 2);
    Slide("Claw Lever", Vec2(0, 160), 16);  // over the far stop, not the hopper
    game.Step(120);
    EXPECT_FALSE(game.BoolValue("Counterweight", "hung"));
    EXPECT_FALSE(game.BoolValue("Hopper Zone", "landed"));
    Slide("Claw Lever", Vec2(0, -200), 20);
    EXPECT_TRUE(game.BoolValue("Counterweight", "hung"));
    EXPECT_NEAR(game.Find("Counterweight")->transform.localPosition.y, -0.58f, 1e-4f);
}

}  // namespace
}  // namespace hollowmere::testing
