// Room 4, the orrery workshop, played by touches alone: the star chart laid on its board, the
// calculator brought to the chart's number, the cannon aimed by turning the view and dragging
// the barrel up, the cage shot down, the key drawn out by the magnet, the console opened, the
// globe turned to read the power, the gauge set and the crystal teleported to the open pad, the
// crystal set in the orrery, the door's lamps and bolt, and the way out. A second run continues
// saved games from two points of the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "devices/calculator.h"
#include "devices/cannon.h"
#include "devices/jigsaw.h"
#include "devices/mover_loop.h"
#include "devices/pillar.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "platform/physics/collider.h"
#include "panels/hints_loader.h"
#include "core/room_screenshots.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using platform::Vec2;
using platform::Vec3;
using Items = std::vector<int>;

constexpr int kKey = 0;
constexpr int kCrystal = 1;

class Room4Walkthrough : public ::testing::Test {
protected:
    void WalkTo(const std::string& spotName) { game.WalkTo(spotName); }
    void GoBack() { game.GoBack(); }
    GameInventoryController& inventory() { return *game.manager().gameInventoryController; }
    const Items& items() { return inventory().itemsObtained; }
    void WaitForPopup() { game.WaitForItemPopup(); }
    void UseItem(int item) {
        auto it = std::find(items().begin(), items().end(), item);
        ASSERT_NE(it, items().end()) << "item " << item << " is not held";
        const int slot = static_cast<int>(it - items().begin());
        game.TapButton("Inventory Button");
        game.TapButton("Inventory/Panel/Slot Row/Slot " + std::to_string(slot));
        game.TapButton("Inventory/Panel/Use Button");
        ASSERT_EQ(inventory().usedItem, item);
    }
    Vec2 Screen(Vec3 world) { return game.ScreenPointOf(world); }
    Vec2 ScreenOf(const std::string& path) { return Screen(game.Find(path)->transform.position()); }

    // --- the chain ---
    void LayTheChart() {
        WalkTo("Table Spot");
        for (const char* name : {"Red Piece", "Green Piece", "Blue Piece"}) {
            Jigsaw* piece = game.Get<Jigsaw>(name);
            const platform::Transform& board = *piece->place;
            Vec3 over = board.TransformPoint(Vec3(piece->targetPos.x, piece->dragElevation, piece->targetPos.z));
            Vec2 from = ScreenOf(std::string(name) + "/Touch");
            game.Drag(from, Screen(over) - from, 12);
            EXPECT_TRUE(piece->boolValues.at("isPlaced")) << name;
        }
        EXPECT_TRUE(game.BoolValue("Chart Board", "done"));
    }
    // The chart reads 1 2 6: a hundred, two tens and six ones.
    void WorkTheCalculator() {
        game.TapObject("Key 1");  // a wrong start, cleared
        game.TapObject("Key Clear");
        game.TapObject("Key 100");
        for (int i = 0; i < 2; ++i) game.TapObject("Key 10");
        for (int i = 0; i < 6; ++i) game.TapObject("Key 1");
        EXPECT_EQ(game.Get<Calculator>("Calculator")->result, 126);
        EXPECT_TRUE(game.BoolValue("Fire Button", "loaded"));
        GoBack();
    }
    // Turns the view with horizontal drags and pitches the barrel with vertical ones until the
    // muzzle points at the cage, then fires.
    void ShootTheCage() {
        WalkTo("Cannon Spot");
        Cannon& cannon = *game.Get<Cannon>("Cannon");
        const Vec3 cage = game.Find("Cage")->transform.position();
        const Vec2 middle(game.kWidth / 2.0f, game.kHeight / 2.0f);
        for (int tries = 0; tries < 8; ++tries) {
            Vec3 muzzle = game.Find("Muzzle")->transform.position();
            Vec3 to = cage - muzzle;
            float wantHeading = glm::degrees(std::atan2(to.x, to.z));
            float error = wantHeading - game.Heading();
            if (std::abs(error) < 0.5f) break;
            // -1/60 * (px * 800 / H) * 5 degrees a pixel; the first 40 pixels start the drag.
            float px = -error * 60.0f * game.kHeight / (800.0f * 5.0f);
            game.Drag(middle - Vec2(px > 0 ? 40 : -40, 0), Vec2(px + (px > 0 ? 40 : -40), 0), 16);
            game.Step(2);
        }
        for (int tries = 0; tries < 6; ++tries) {
            Vec3 muzzle = game.Find("Muzzle")->transform.position();
            Vec3 to = cage - muzzle;
            float wantPitch = -glm::degrees(std::atan2(to.y, glm::length(Vec2(to.x, to.z))));
            float error = wantPitch - cannon.pitch();
            if (std::abs(error) < 0.5f) break;
            // Dragging up raises the barrel: 1/60 * (px * 800 / H) * 6 degrees a pixel.
            float px = -error * 60.0f * game.kHeight / (800.0f * 6.0f);
            game.Drag(middle, Vec2(0, px), 10);
        }
        game.TapObject("Fire Button");
        EXPECT_EQ(game.SoundCount("Explosion"), 1);
        game.StepUntil([&] { return !game.Find("Cage")->activeSelf(); }, "the shot to knock the cage down", 120);
        game.Step(60);
    }
    void DrawOutTheKey() {
        game.TapObject("Iron Key");  // behind the grate: not yet
        EXPECT_TRUE(items().empty());
        game.TapObject("Magnet Switch");
        game.StepUntil([&] { return game.BoolValue("Magnet/Key Flag", "keyOut"); }, "the magnet to draw the key out", 240);
        game.Step(10);
        game.TapObject("Iron Key");
        EXPECT_EQ(items(), Items{kKey});
        WaitForPopup();
        GoBack();
    }
    void OpenTheConsole() {
        WalkTo("Teleporter Spot");
        const int offs = game.SoundCount("Off");
        game.TapObject("Console Lid");
        EXPECT_EQ(game.SoundCount("Off"), offs + 1) << "locked, it answers";
        UseItem(kKey);
        game.TapObject("Console Lid");
        EXPECT_TRUE(items().empty());
        game.Step(60);
    }
    void ReadTheGlobeAndSend() {
        // Half a turn of the globe brings its far side, and the 3 on it, round.
        Vec2 globe = ScreenOf("Globe");
        game.Drag(globe - Vec2(80, 0), Vec2(162, 0), 12);
        game.Drag(globe - Vec2(80, 0), Vec2(162, 0), 12);
        float y = std::fmod(game.Get<Pillar>("Globe")->rotation.y, 360.0f);
        EXPECT_NEAR(std::abs(y), 180, 30) << "the sign faces the player";
        Vec2 knob = ScreenOf("Gauge Knob");
        game.Drag(knob, Vec2(110, 0), 10);
        EXPECT_EQ(game.IntValue("Gauge Knob", "value"), 3);
        game.TapObject("Send Button");
        EXPECT_TRUE(game.hero().isAnimating);
        game.WaitUntilIdle(60 * 10);
        EXPECT_EQ(game.spot(), game.SpotNamed("Pad Spot"));
        EXPECT_EQ(game.IntValue("Open Pad", "value"), 0);
        game.TapObject("Crystal Parent");
        EXPECT_EQ(items(), Items{kCrystal});
        WaitForPopup();
        GoBack();
        EXPECT_EQ(game.spot(), game.SpotNamed("Teleporter Spot"));
        GoBack();
    }
    void StartTheOrrery() {
        WalkTo("Orrery Spot");
        UseItem(kCrystal);
        game.TapObject("Heart/Socket");
        EXPECT_TRUE(game.BoolValue("Heart/Socket", "running"));
        EXPECT_TRUE(game.Get<MoverLoop>("Star 0")->isActivated);
        GoBack();
    }
    void OpenTheDoorAndLeave() {
        WalkTo("Door Spot");
        const int clicks = game.SoundCount("MetalClick");
        game.TapObject("Door");
        EXPECT_EQ(game.SoundCount("MetalClick"), clicks + 1) << "a shut door rattles";
        game.Step(40);
        for (int lamp = 0; lamp < 3; ++lamp)
            for (int press = 0; press <= lamp; ++press) game.TapObject("Door Lamp " + std::to_string(lamp));
        game.Drag(ScreenOf("Bolt"), Vec2(-50, 0), 8);
        EXPECT_EQ(game.IntValue("Bolt", "value"), 0);
        game.TapObject("Door");
        game.WaitUntilIdle();
        game.Step(90);
        game.TapObject("Exit Spot");
        game.StepUntil([&] { return game.manager().levelCompleted(); }, "the level's end");
    }

    // The first picture of the hint stage that applies now.
    std::string HintNow() {
        std::vector<platform::SpriteRef> pages = game.room().hintsLoader->CheckHints();
        return pages.empty() ? "" : pages.front()->resourcePath;
    }

    // The window size; the picture runs set it per suite.
    static inline int width = Walkthrough::kWidth;
    static inline int height = Walkthrough::kHeight;
    Walkthrough game{4, width, height};
};

TEST_F(Room4Walkthrough, TouchesAloneLeadFromTheFirstFrameToTheLevelsEnd) {
    ASSERT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 4/1 Chart 1");
    LayTheChart();
    WorkTheCalculator();
    ShootTheCage();
    DrawOutTheKey();
    OpenTheConsole();
    ReadTheGlobeAndSend();
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 4/8 Orrery 1");
    StartTheOrrery();
    EXPECT_EQ(HintNow(), "Pictures/Hints/Room 4/9 Door 1");
    OpenTheDoorAndLeave();
    EXPECT_TRUE(items().empty());
}

TEST_F(Room4Walkthrough, AContinuedGameKeepsEverySolvedStep) {
    LayTheChart();
    WorkTheCalculator();
    ShootTheCage();
    DrawOutTheKey();
    game.Enter(4, true);
    EXPECT_EQ(items(), Items{kKey});
    EXPECT_EQ(game.spot(), game.SpotNamed("Cannon Spot"));
    EXPECT_TRUE(game.Get<Jigsaw>("Blue Piece")->isSolved);
    EXPECT_EQ(game.Get<Calculator>("Calculator")->result, 126);
    EXPECT_FALSE(game.Find("Cage")->activeSelf());
    EXPECT_FALSE(game.Find("Iron Key")->activeSelf());
    GoBack();
    OpenTheConsole();
    ReadTheGlobeAndSend();
    StartTheOrrery();
    game.Enter(4, true);
    EXPECT_TRUE(game.Find("Heart Crystal")->activeSelf());
    EXPECT_TRUE(game.Get<MoverLoop>("Star 3")->isActivated) << "the star train runs again";
    EXPECT_EQ(game.IntValue("Gauge Knob", "value"), 3);
    EXPECT_FALSE(game.Find("Crystal Parent")->activeSelf());
    GoBack();
    OpenTheDoorAndLeave();
}

}  // namespace
}  // namespace hollowmere::testing

namespace hollowmere::testing {
namespace {

using Room4Landscape = RoomPictures<Room4Walkthrough, 1280, 720>;
using Room4Portrait = RoomPictures<Room4Walkthrough, 720, 1280>;

TEST_F(Room4Portrait, DISABLED_RoomPicturesOverview) {
    OpenWindow(4);
    Shot("room4-centre-portrait");
}

TEST_F(Room4Landscape, DISABLED_RoomPicturesAlongTheChain) {
    OpenWindow(4);
    Shot("room4-centre");
    LayTheChart();
    Shot("room4-star-chart");
    WorkTheCalculator();
    WalkTo("Table Spot");
    Shot("room4-calculator");
    GoBack();
    WalkTo("Cannon Spot");
    Shot("room4-cannon");
    GoBack();
    ShootTheCage();
    Shot("room4-cage-down");
    DrawOutTheKey();
    OpenTheConsole();
    Shot("room4-teleporter-console");
    ReadTheGlobeAndSend();
    WalkTo("Teleporter Spot");
    Shot("room4-globe");
    GoBack();
    StartTheOrrery();
    WalkTo("Orrery Spot");
    Shot("room4-orrery");
    GoBack();
    WalkTo("Door Spot");
    for (int lamp = 0; lamp < 3; ++lamp)
        for (int press = 0; press <= lamp; ++press) game.TapObject("Door Lamp " + std::to_string(lamp));
    Shot("room4-door-lamps");
}

}  // namespace
}  // namespace hollowmere::testing

namespace hollowmere::testing {
namespace {

// Every spot of the room from a fresh start, at the phone sizes the room is checked at.
template <int W, int H> class Room4Spots : public RoomPictures<Room4Walkthrough, W, H> {
protected:
    // A narrow screen does not show every marker from the centre: turn the view toward one
    // first, with drags as a player would.
    void TurnToward(const std::string& spot) {
        const Vec2 middle(W / 2.0f, H / 2.0f);
        for (int tries = 0; tries < 6; ++tries) {
            Vec3 to = this->game.Find(spot + "/Marker")->transform.position() -
                      this->game.hero().transform().position();
            float error = std::remainder(glm::degrees(std::atan2(to.x, to.z)) - this->game.Heading(), 360.0f);
            if (std::abs(error) < 10.0f) return;
            float px = -error * 60.0f * H / (800.0f * 5.0f);
            float start = px > 0 ? 40.0f : -40.0f;
            this->game.Drag(middle - Vec2(start, 0), Vec2(px + start, 0), 16);
            this->game.Step(2);
        }
    }
    void Visit(const std::string& spot) {
        TurnToward(spot);
        this->WalkTo(spot);
    }
    void EverySpot() {
        this->OpenWindow(4);
        const std::string size = "-" + std::to_string(W) + "x" + std::to_string(H);
        this->Shot("room4-spot-centre" + size);
        for (const char* spot : {"Table", "Cannon", "Orrery", "Door"}) {
            Visit(std::string(spot) + " Spot");
            this->Shot("room4-spot-" + std::string(spot) + size);
            this->GoBack();
        }
        Visit("Teleporter Spot");
        this->Shot("room4-spot-Teleporter" + size);
        this->GoBack();
        Visit("Pad Spot");
        this->Shot("room4-spot-Pad" + size);
    }
};

using Room4SpotsLandscape = Room4Spots<1280, 720>;
using Room4SpotsPortrait = Room4Spots<720, 1280>;
using Room4SpotsTall = Room4Spots<1080, 2400>;
using Room4SpotsSmall = Room4Spots<320, 480>;
TEST_F(Room4SpotsLandscape, DISABLED_RoomPicturesOfEverySpot) { EverySpot(); }
TEST_F(Room4SpotsPortrait, DISABLED_RoomPicturesOfEverySpot) { EverySpot(); }
TEST_F(Room4SpotsTall, DISABLED_RoomPicturesOfEverySpot) { EverySpot(); }
TEST_F(Room4SpotsSmall, DISABLED_RoomPicturesOfEverySpot) { EverySpot(); }

}  // namespace
}  // namespace hollowmere::testing
