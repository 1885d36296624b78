// Room 2, the engine room, played by touches alone: the valve wheel opens the hatch with the
// keypad's code, the keypad starts the engine and the fan, the fan reversed frees the crank,
// the crank lifts the locker's grille on the segment clue, the segment display lights the
// sequence buttons whose order the pipes tell, the sequence shows the safe's combination, the
// safe holds the door's symbols and the knob's setting, the crane drops its weight into the
// hopper to lift the door's bar, and the handle opens the door to the way out.
#include <gtest/gtest.h>

#include "core/room2_player.h"
#include "panels/hints_loader.h"

namespace hollowmere::testing {
namespace {

class Room2Walkthrough : public ::testing::Test, public Room2Player {
protected:
    Room2Walkthrough() : Room2Player(play) {}
    Walkthrough play{2};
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
    EXPECT_EQ(game.Get<Wheel>("Valve Wheel")->rotationValue, 180) << "the valve stands turned";
    EXPECT_TRUE(game.BoolValue("Keypad Lock", "powered"));
    EXPECT_TRUE(game.Get<Rotator>("Flywheel")->isActivated);
    EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isActivated);
    EXPECT_TRUE(game.Get<RotatorConstant>("Fan")->isClockwise);
    EXPECT_TRUE(Shown("LED Digits"));
    EXPECT_FALSE(Shown("Crank Clamp"));
    EXPECT_TRUE(game.BoolValue("Crank", "raised"));
    EXPECT_NEAR(game.Find("Grille")->transform.localPosition.y, 1.35f, 1e-4f);
    EXPECT_NEAR(game.Get<Crank>("Crank")->rotationValue, 360, 1e-3f) << "the crank stands where the grille does";
    EXPECT_TRUE(game.BoolValue("LED Lock", "solved"));
    EXPECT_TRUE(Shown("Sequence Buttons"));
    EXPECT_TRUE(Shown("Dial Clue"));
    EXPECT_TRUE(game.BoolValue("Safe Door", "isOpen"));
    EXPECT_NEAR(game.Find("Safe Door")->transform.localEulerAngles().y, 110, 0.5f);
    EXPECT_EQ(Value("Combination Dial"), 7) << "the dials stand where they opened the safe";
    EXPECT_EQ(Value("Snap Dial"), 1);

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

TEST_F(Room2Walkthrough, HintsFollowTheChainStageByStage) {
    auto firstPage = [&] {
        std::vector<platform::SpriteRef> pages = game.room().hintsLoader->CheckHints();
        return pages.empty() ? std::string() : pages.front()->resourcePath;
    };
    EXPECT_EQ(firstPage(), "Pictures/Hints/Room 2/1 Valve Where");
    OpenHatch();
    EXPECT_EQ(firstPage(), "Pictures/Hints/Room 2/2 Code");
    StartEngine();
    EXPECT_EQ(firstPage(), "Pictures/Hints/Room 2/3 Fan Arrows");
    ReverseFan();
    EXPECT_EQ(firstPage(), "Pictures/Hints/Room 2/4 Crank");
    RaiseGrille();
    EXPECT_EQ(firstPage(), "Pictures/Hints/Room 2/5 Segment Clue");
}

TEST_F(Room2Walkthrough, LockedThingsAnswerEveryTap) {
    int offs = game.SoundCount("Off");
    WalkTo("Pipes Spot");
    game.TapObject("Hatch Door");
    EXPECT_EQ(game.SoundCount("Off"), offs + 1);
    GoBack();
    WalkTo("Locker Spot");
    game.TapObject("Crank Clamp");
    game.TapObject("Grille");
    EXPECT_EQ(game.SoundCount("Off"), offs + 3);
    // The clamp holds the crank: a turn does nothing.
    int frames = 0;
    TurnUntil("Crank", 0.15f, true, [&] { return ++frames > 72; });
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

TEST_F(Room2Walkthrough, TappedValveWheelClicksAndStaysShut) {
    WalkTo("Pipes Spot");
    int clicks = game.SoundCount("MetalClick");
    game.TapObject("Valve Wheel");
    EXPECT_EQ(game.SoundCount("MetalClick"), clicks + 1);
    game.Step(30);
    EXPECT_EQ(game.Get<Wheel>("Valve Wheel")->rotationValue, 0);
    EXPECT_FALSE(game.BoolValue("Hatch Door", "isOpen"));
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
