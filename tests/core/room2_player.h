// Room 2 played by touches: the moves and the chain's steps, each checking as it goes, shared
// by the walkthrough and the screenshots. Steps start and end at the centre spot unless named.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/hero.h"
#include "devices/rotators.h"
#include "devices/snapping_dials.h"
#include "devices/turning_devices.h"
#include "platform/app/screen.h"
#include "platform/storage/key_value_store.h"
#include "shell/main_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {

using platform::Vec2;

class Room2Player {
public:
    explicit Room2Player(Walkthrough& g) : game(g) {}
    Walkthrough& game;


    // Turns toward the spot's marker first when it is out of sight, as a player would.
    void WalkTo(const std::string& spotName) {
        Vec2 seen(0);
        if (!game.ColliderScreenPoint(spotName, seen)) {
            platform::Vec3 to = game.Find(spotName)->transform.position() - game.hero().transform().position();
            Face(glm::degrees(std::atan2(to.x, to.z)));
        }
        game.TapObject(spotName);
        EXPECT_TRUE(game.hero().isMoving) << "tapping " << spotName << " did not start a walk";
        game.WaitUntilAtSpot();
        ASSERT_EQ(game.spot(), game.SpotNamed(spotName));
    }
    void GoBack(const std::string& to = "Centre Spot") {
        game.TapButton("Return Button");
        game.WaitUntilAtSpot();
        ASSERT_EQ(game.spot(), game.SpotNamed(to));
    }

    // Slides across the room until the view faces about `heading` (degrees, 0 north, 90 east).
    // The view turns by the drag's length over the screen's height (about 0.093 degrees a
    // pixel of a 720-pixel-high screen); each slide stays on the screen, about its middle.
    void Face(float heading) {
        const float w = static_cast<float>(platform::Screen::width());
        for (int i = 0; i < 12; ++i) {
            float off = std::fmod(heading - game.Heading() + 540.0f, 360.0f) - 180.0f;
            if (std::abs(off) < 10) return;
            float pixels = std::clamp(off * 10.8f * Scale(), -0.7f * w, 0.7f * w);
            Vec2 from(w / 2 + pixels / 2, 430 * Scale());
            game.Drag(from, Vec2(-pixels, 0), 30);
        }
        ADD_FAILURE() << "could not face " << heading;
    }
    Vec2 OnScreen(const std::string& path) {
        Vec2 p(0);
        EXPECT_TRUE(game.ColliderScreenPoint(path, p)) << path << " is not on the screen";
        return p;
    }
    // A finger going round the device's centre, 5 degrees a frame (counter-clockwise when
    // `ccw`), at `radius` metres from it on the device's face, until `done` holds (at most ten
    // turns); released after that.
    void TurnUntil(const std::string& path, float radius, bool ccw, const std::function<bool()>& done) {
        const platform::Transform& t = game.Find(path)->transform;
        Vec2 centre = game.ScreenPointOf(t.position());
        float pixels = glm::length(game.ScreenPointOf(t.position() + t.rotation() * platform::Vec3(radius, 0, 0)) - centre);
        float sign = ccw ? 1.0f : -1.0f;
        game.input().Press(centre + Vec2(pixels, 0));
        game.Step();
        for (int i = 1; i <= 720 && !done(); ++i) {
            float a = glm::radians(sign * 5.0f * static_cast<float>(i));
            game.input().Move(centre + pixels * Vec2(std::cos(a), std::sin(a)));
            game.Step();
        }
        EXPECT_TRUE(done()) << "turning " << path << " did not get there";
        game.input().Release();
        game.Step();
    }
    // Pixels are given for a 720-pixel-high screen and scale with the screen's height.
    static float Scale() { return static_cast<float>(platform::Screen::height()) / 720.0f; }
    void Slide(const std::string& path, Vec2 by, int steps) { game.Drag(OnScreen(path), by * Scale(), steps); }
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
        TurnUntil("Valve Wheel", 0.17f, true, [&] { return game.Get<Wheel>("Valve Wheel")->rotationValue == 180; });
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
        TurnUntil("Crank", 0.15f, true, [&] { return game.Get<Crank>("Crank")->rotationValue == 360; });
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
        game.TapObject("Safe Door");  // a closer look
        game.WaitUntilAtSpot();
        ASSERT_EQ(game.spot(), game.SpotNamed("Safe Spot"));
        Slide("Combination Dial", Vec2(-260, 0), 26);
        EXPECT_EQ(Value("Combination Dial"), 7);
        EXPECT_FALSE(game.BoolValue("Safe Door", "isOpen"));
        TurnUntil("Snap Dial", 0.09f, true, [&] {
            float a = game.Get<WheelSnap>("Snap Dial")->angle();
            return a > 60 && a < 120;
        });
        EXPECT_EQ(Value("Snap Dial"), 1);
        EXPECT_TRUE(game.BoolValue("Safe Door", "isOpen"));
        game.Step(70);
        game.TapObject("Safe Note");  // a close look at the note, and back
        EXPECT_TRUE(game.hero().isAnimating);
        game.WaitUntilIdle();
        game.WaitUntilAtSpot();
        GoBack("Locker Spot");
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
        TurnUntil("Door Handle", 0.1f, true, [&] { return game.BoolValue("Door", "isOpen"); });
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


}  // namespace hollowmere::testing
