// Room 3, the signal house, played by touches alone: the lamp's blinks read at the window, the
// cipher worked at the desk, the chest's wheels set to the cipher's answer, the fuse that powers
// the shutter track, the lead weight from the track's drawer, the scale tilted as its arrow shows,
// the clock stopped on its mark and the door that opens onto the way out. A second run continues
// a saved game from the middle of the chain and finishes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/beeper.h"
#include "devices/calculator.h"
#include "devices/encryptor.h"
#include "devices/stop_sliders.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "panels/hints_loader.h"
#include "core/room_screenshots.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using Items = std::vector<int>;

constexpr int kFuse = 0;
constexpr int kBrass = 1;
constexpr int kLead = 2;

class Room3Walkthrough : public ::testing::Test {
protected:
    // --- moving about ---
    void WalkTo(const std::string& spotName) { game.WalkTo(spotName); }
    void GoBack() { game.GoBack(); }
    // Stands at the first spot and then at each close-up in turn, calling `at` with the spot's
    // short name at each.
    void VisitEverySpot(const std::function<void(const std::string&)>& at) {
        at("centre");
        for (const char* spot : {"window", "desk", "chest", "door"}) {
            std::string name = spot;
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            WalkTo(name + " Spot");
            at(spot);
            GoBack();
        }
    }

    // --- the inventory ---
    GameInventoryController& inventory() { return *game.manager().gameInventoryController; }
    const Items& items() { return inventory().itemsObtained; }
    void WaitForPopup() { game.WaitForItemPopup(); }
    void UseItem(int item) {
        const Items& held = items();
        auto it = std::find(held.begin(), held.end(), item);
        ASSERT_NE(it, held.end()) << "item " << item << " is not held";
        game.TapButton("Inventory Button");
        game.TapButton("Inventory/Panel/Slot Row/Slot " + std::to_string(it - held.begin()));
        game.TapButton("Inventory/Panel/Use Button");
        ASSERT_EQ(inventory().usedItem, item);
    }
    void Take(const std::string& what, int item) {
        game.TapObject(what);
        EXPECT_FALSE(game.Find(what)->activeSelf()) << what;
        EXPECT_EQ(items().back(), item);
        WaitForPopup();
    }

    // Signed, degrees: 0 shut, -100 wide open onto the way out.
    float DoorAngle() {
        float y = game.Find("Door")->transform.localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    // --- the steps of the chain ---
    // The lamp outside blinks three groups; the player counts them.
    std::vector<int> ReadTheLamp() {
        WalkTo("Window Spot");
        platform::SceneObject* glow = game.Find("Signal Glow");
        std::vector<int> groups;
        int flashes = 0;
        bool lit = glow->activeSelf();
        int darkFrames = 0;
        for (int frame = 0; frame < 60 * 25 && groups.size() < 5; ++frame) {
            game.Step();
            const bool now = glow->activeSelf();
            if (now && !lit) {
                ++flashes;
                darkFrames = 0;
            }
            if (!now && ++darkFrames == 60 && flashes > 0) {  // a long dark: the group is over
                groups.push_back(flashes);
                flashes = 0;
            }
            lit = now;
        }
        GoBack();
        return groups;
    }
    std::string CipherOutput() {
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            auto* d = game.Get<platform::SpriteRenderer>("Output " + std::to_string(i));
            for (int digit = 0; digit < 10; ++digit)
                if (d->sprite && d->sprite == platform::Sprite::Load("Pictures/Digits/" + std::to_string(digit)))
                    shown += static_cast<char>('0' + digit);
        }
        return shown;
    }
    std::string Encipher(const std::vector<int>& digits) {
        WalkTo("Desk Spot");
        for (int d : digits) game.TapObject("Key " + std::to_string(d));
        game.TapObject("Key Go");
        std::string out = CipherOutput();
        GoBack();
        return out;
    }
    void OpenTheChest(const std::string& code) {
        WalkTo("Chest Spot");
        game.TapObject("Lid");  // locked: it only rattles
        EXPECT_FALSE(game.Find("Chest Fuse")->activeSelf());
        for (int w = 0; w < 3; ++w)
            for (int presses = code[static_cast<size_t>(w)] - '0'; presses > 0; --presses)
                game.TapObject("Wheel " + std::to_string(w));
        game.Step(90);
        EXPECT_TRUE(game.Find("Chest Fuse")->activeSelf()) << "the chest opens on " << code;
        Take("Chest Fuse", kFuse);
        Take("Chest Brass", kBrass);
        GoBack();
    }
    void PowerTheTrack() {
        WalkTo("Window Spot");
        game.TapObject("Button 1");
        game.Step(60);
        EXPECT_EQ(game.IntValue("Shutter A", "value"), 0) << "no power, no move";
        UseItem(kFuse);
        game.TapObject("Fuse Box/Socket");
        EXPECT_TRUE(game.Find("Power Lamp")->activeSelf());
        EXPECT_EQ(game.IntValue("Fuse Box/Socket", "value"), kFuse);
        GoBack();
    }
    void MoveShuttersOff() {
        WalkTo("Window Spot");
        for (int button : {2, 1, 2, 1}) {
            game.TapObject("Button " + std::to_string(button));
            game.WaitUntilIdle();
        }
        EXPECT_EQ(game.IntValue("Shutter A", "value"), 2);
        EXPECT_EQ(game.IntValue("Shutter B", "value"), 3);
        game.Step(60);
        Take("Drawer Lead", kLead);
        GoBack();
    }
    void BalanceTheScale() {
        WalkTo("Chest Spot");
        UseItem(kLead);
        game.TapObject("Left Pan");
        UseItem(kBrass);
        game.TapObject("Right Pan");
        EXPECT_TRUE(game.BoolValue("Clock Glass", "open"));
        game.Step(90);
        GoBack();
    }
    void StopTheClockAndLeave() {
        StopTheClockAndOpenTheDoor();
        game.TapObject("Exit Spot");
        game.StepUntil([&] { return game.manager().levelCompleted(); }, "the level's end");
    }
    void StopTheClockAndOpenTheDoor() {
        WalkTo("Door Spot");
        game.TapObject("Door");
        game.Step(40);
        EXPECT_NEAR(DoorAngle(), 0, 0.5f) << "the clock runs: the door only rattles";
        const platform::Vec2 knob = game.ScreenPointOf(game.Find("Clock Slider")->transform.position());
        // 0.44 units of slider travel at 0.3 gain: 0.44 * 60 * 720 / (800 * 0.3) pixels.
        game.Drag(knob, platform::Vec2(0.44f * 60 * 720 / 240 + 6, 0), 12);
        EXPECT_TRUE(game.Get<TimeSlider>("Clock Slider")->boolValues.at("isStopped"));
        game.TapObject("Door");
        game.WaitUntilIdle();
        game.Step(90);
        EXPECT_NEAR(DoorAngle(), -100, 0.5f);
    }

    // The first picture of the hint stage that applies now.
    std::string HintNow() {
        std::vector<platform::SpriteRef> pages = game.room().hintsLoader->CheckHints();
        return pages.empty() ? "" : pages.front()->resourcePath;
    }

    // The window size; the picture runs set it per suite.
    static inline int width = Walkthrough::kWidth;
    static inline int height = Walkthrough::kHeight;
    Walkthrough game{3, width, height};
};

TEST_F(Room3Walkthrough, TouchesAloneLeadFromTheFirstFrameToTheLevelsEnd) {
    ASSERT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 3/1 Lamp Code 1");
    const std::vector<int> blinks = ReadTheLamp();
    ASSERT_GE(blinks.size(), 3u);
    // The rounds repeat: find the round that starts with three flashes.
    std::vector<int> code;
    for (size_t i = 0; i + 2 < blinks.size() && code.empty(); ++i)
        if (blinks[i] == 3) code = {blinks[i], blinks[i + 1], blinks[i + 2]};
    ASSERT_EQ(code, (std::vector<int>{3, 1, 4}));

    const std::string answer = Encipher(code);
    EXPECT_EQ(answer, "428");
    OpenTheChest(answer);
    PowerTheTrack();
    MoveShuttersOff();
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 3/6 Scale 1");
    BalanceTheScale();
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 3/7 Clock 1");
    StopTheClockAndLeave();
    EXPECT_TRUE(items().empty());
}

TEST_F(Room3Walkthrough, AContinuedGameKeepsEverySolvedStep) {
    OpenTheChest("428");
    PowerTheTrack();
    MoveShuttersOff();
    game.Enter(3, true);
    EXPECT_EQ(items(), (Items{kBrass, kLead}));
    EXPECT_EQ(game.spot(), game.SpotNamed("Window Spot")) << "the last spot walked to";
    EXPECT_FALSE(game.Find("Chest Fuse")->activeSelf());
    EXPECT_TRUE(game.Find("Fitted Fuse")->activeSelf());
    EXPECT_TRUE(game.Find("Power Lamp")->activeSelf());
    EXPECT_EQ(game.IntValue("Shutter A", "value"), 2);
    EXPECT_EQ(game.Find("Shutter A")->transform.localPosition, platform::Vec3(0.11f, -0.11f, 0));
    EXPECT_TRUE(game.BoolValue("Track Drawer", "open"));
    EXPECT_EQ(game.IntValue("Wheel 0", "value"), 4) << "the wheels show the code they were set to";
    EXPECT_EQ(game.Get<platform::SpriteRenderer>("Wheel 2/Digit")->sprite, platform::Sprite::Load("Pictures/Digits/8"));
    GoBack();
    BalanceTheScale();
    game.Enter(3, true);
    EXPECT_EQ(game.spot(), game.SpotNamed("Chest Spot"));
    GoBack();
    EXPECT_TRUE(game.Find("Pan Lead")->activeSelf());
    EXPECT_TRUE(game.BoolValue("Clock Glass", "open"));
    StopTheClockAndLeave();
}

TEST_F(Room3Walkthrough, WrongMovesAnswerWithoutAdvancing) {
    // The wrong weights the wrong way round tilt the beam but leave the glass on.
    OpenTheChest("428");
    PowerTheTrack();
    MoveShuttersOff();
    WalkTo("Chest Spot");
    UseItem(kBrass);
    game.TapObject("Left Pan");
    UseItem(kLead);
    game.TapObject("Right Pan");
    EXPECT_FALSE(game.BoolValue("Clock Glass", "open"));
    // Both taken back: the items return.
    game.TapObject("Left Pan");
    WaitForPopup();
    game.TapObject("Right Pan");
    WaitForPopup();
    EXPECT_EQ(items(), (Items{kBrass, kLead}));
    GoBack();
    // The door stays shut while the clock runs.
    WalkTo("Door Spot");
    const int refusals = game.SoundCount("Off");
    game.TapObject("Door");
    EXPECT_EQ(game.SoundCount("Off"), refusals + 1) << "a locked door answers with the refusal sound";
    game.Step(60);
    EXPECT_TRUE(game.Find("Door")->GetComponent<RoomObject>()->colliders.front()->enabled);
}

}  // namespace
}  // namespace hollowmere::testing

namespace hollowmere::testing {
namespace {

using Room3Landscape = RoomPictures<Room3Walkthrough, 1280, 720>;
using Room3Portrait = RoomPictures<Room3Walkthrough, 720, 1280>;
using Room3TallPortrait = RoomPictures<Room3Walkthrough, 1080, 2400>;
using Room3SmallPortrait = RoomPictures<Room3Walkthrough, 320, 480>;

// Every spot at the four screen shapes the room is checked at, as room3-<spot>-<W>x<H>.
TEST_F(Room3Landscape, DISABLED_RoomPicturesAtEverySpot) {
    OpenWindow(3);
    VisitEverySpot([&](const std::string& spot) { Shot("room3-" + spot + "-1280x720"); });
}

TEST_F(Room3Portrait, DISABLED_RoomPicturesAtEverySpot) {
    OpenWindow(3);
    VisitEverySpot([&](const std::string& spot) { Shot("room3-" + spot + "-720x1280"); });
}

TEST_F(Room3TallPortrait, DISABLED_RoomPicturesAtEverySpot) {
    OpenWindow(3);
    VisitEverySpot([&](const std::string& spot) { Shot("room3-" + spot + "-1080x2400"); });
}

TEST_F(Room3SmallPortrait, DISABLED_RoomPicturesAtEverySpot) {
    OpenWindow(3);
    VisitEverySpot([&](const std::string& spot) { Shot("room3-" + spot + "-320x480"); });
}

TEST_F(Room3Portrait, DISABLED_RoomPicturesOverview) {
    OpenWindow(3);
    Shot("room3-centre-portrait");
}

TEST_F(Room3Landscape, DISABLED_RoomPicturesAlongTheChain) {
    OpenWindow(3);
    Shot("room3-centre");
    WalkTo("Window Spot");
    game.StepUntil([&] { return game.Find("Signal Glow")->activeSelf(); }, "the lamp to light", 400);
    Shot("room3-window-lamp");
    GoBack();
    WalkTo("Desk Spot");
    for (int d : {3, 1, 4}) game.TapObject("Key " + std::to_string(d));
    game.TapObject("Key Go");
    Shot("room3-cipher");
    GoBack();
    OpenTheChest("428");
    WalkTo("Chest Spot");
    Shot("room3-chest-open");
    GoBack();
    PowerTheTrack();
    MoveShuttersOff();
    WalkTo("Window Spot");
    Shot("room3-fuse-and-shutters");
    GoBack();
    BalanceTheScale();
    WalkTo("Chest Spot");
    Shot("room3-scale");
    GoBack();
    WalkTo("Door Spot");
    Shot("room3-door-clock");
    GoBack();
    StopTheClockAndOpenTheDoor();
    Shot("room3-door-open");
}

}  // namespace
}  // namespace hollowmere::testing
