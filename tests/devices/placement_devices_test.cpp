// Sockets and the weighing scale in the game scene: items put in from the hand and taken back
// by taps, the models shown where the items lie, the beam's tilt and what a restore re-shows.
#include <gtest/gtest.h>

#include "devices/combination_object.h"
#include "devices/device_game.h"
#include "devices/weighing_scale.h"
#include "platform/scene/transform.h"

namespace hollowmere {
namespace {

using Items = std::vector<int>;

// Item ids, with -1 standing for none, in a socket or tray as well as in the hand. The tests count
// on what each device knows: the sockets have models for the fuse and the gem but not for the
// stone, while the scale weighs feather, stone and anvil and does not take the unlisted one.
constexpr int kFuse = 0;
constexpr int kGem = 1;
constexpr int kFeather = 2;
constexpr int kStone = 3;
constexpr int kAnvil = 4;
constexpr int kUnlisted = 5;

class PlacementDevicesTest : public testing::DeviceGameTest {
protected:
    PlacementDevicesTest() : DeviceGameTest(17) {}

    platform::SceneObject* Model(const std::string& name) const { return game->Find(name); }
    // The model must be active and a direct child of the place, so one left visible under another
    // socket does not count. Both names have to be in the scene, because the objects found are
    // used straight away.
    bool ShownIn(const std::string& model, const std::string& place) const {
        platform::SceneObject* m = Model(model);
        return m->activeSelf() && m->transform.parent() == &game->Find(place)->transform;
    }
    // The tap goes to the knob, a child named after its parent: "Socket A" becomes "Socket
    // A/Socket A Knob".
    void TapSocket(const std::string& socket) { game->TapObject(socket + "/" + socket + " Knob"); }
    // Used between two takes in a row: a take opens the pop-up, and the next tap is made once it
    // has gone.
    void WaitForPopup() {
        game->StepUntil([&] { return !PopupShows(); }, "the pop-up to go");
    }
    WeighingScale& scale() const { return *game->Get<WeighingScale>("Scale"); }
    void TapTray(bool left) {
        std::string tray = left ? "Left Tray" : "Right Tray";
        game->TapObject(tray + "/" + tray + " Knob");
    }
    // Hold has to come before the tap, as the tray acts on what is in the hand at that moment.
    void Weigh(bool left, int item) {
        Hold(item);
        TapTray(left);
    }
    // Signed tilt of the beam about its local z, degrees.
    float Tilt() const {
        // Euler angles come back in 0..360, so a tilt of -12 reads as 348 and is brought back by
        // 348 - 360 = -12.
        float z = game->Find("Scale")->transform.localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(PlacementDevicesTest, SocketWithAnItemInHandTakesItAndShowsItsModel) {
    Hold(kGem);
    TapSocket("Socket A");
    EXPECT_EQ(Value("Socket A"), kGem);
    EXPECT_TRUE(ShownIn("Gem Model", "Socket A"));
    EXPECT_EQ(game->Find("Gem Model")->transform.localPosition, platform::Vec3(0));
    EXPECT_EQ(items(), Items{});
    EXPECT_EQ(inventory().usedItem, -1) << "the hand is emptied";
    EXPECT_EQ(Runs("box changed"), 1);
}

TEST_F(PlacementDevicesTest, SocketWithAnEmptyHandPlacesNothingButRunsTheChain) {
    // The gem is carried but not in the hand, so the tap must leave it alone; owning an item is
    // not enough to place it.
    inventory().AddItems({kGem});
    TapSocket("Socket A");
    EXPECT_EQ(Value("Socket A"), -1);
    EXPECT_EQ(items(), Items{kGem});
    EXPECT_FALSE(Model("Gem Model")->activeSelf());
    EXPECT_EQ(Runs("box changed"), 1);
    Hold(kStone);  // an item the sockets have no model of
    TapSocket("Socket A");
    EXPECT_EQ(Value("Socket A"), -1);
    EXPECT_EQ(items(), (Items{kGem, kStone}));
    // The chain is counted per tap and not per change: neither tap altered the socket, yet both
    // ran it.
    EXPECT_EQ(Runs("box changed"), 2);
}

TEST_F(PlacementDevicesTest, TakingBackGivesTheItemWithThePopupAndEmptiesTheSocket) {
    Hold(kGem);
    TapSocket("Socket A");
    // The first tap emptied the hand, so the same tap now takes the gem back.
    TapSocket("Socket A");
    EXPECT_EQ(items(), Items{kGem});
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Value("Socket A"), -1);
    EXPECT_FALSE(Model("Gem Model")->activeSelf());
    EXPECT_EQ(Runs("box changed"), 2);
}

TEST_F(PlacementDevicesTest, TwoSocketsHoldingTheSameItemEachShowAModelAndEachGiveItBack) {
    Hold(kFuse);
    TapSocket("Socket A");
    Hold(kFuse);
    TapSocket("Socket B");
    EXPECT_TRUE(ShownIn("Fuse Model 1", "Socket A"));
    EXPECT_TRUE(ShownIn("Fuse Model 2", "Socket B")) << "the second fuse takes the hidden model";
    TapSocket("Socket A");
    WaitForPopup();
    TapSocket("Socket B");
    EXPECT_EQ(items(), (Items{kFuse, kFuse}));
    EXPECT_EQ(Value("Socket A"), -1);
    EXPECT_EQ(Value("Socket B"), -1);
}

TEST_F(PlacementDevicesTest, TakingFromASocketWhoseModelMovedAwayStillGivesTheItemBack) {
    Hold(kGem);
    TapSocket("Socket A");
    // The one gem model is moved to the other socket (a restore, or a level's own chain).
    game->Find("Socket B")->GetComponent<RoomObject>()->intValues["value"] = kGem;
    Model("Gem Model")->transform.SetParent(&game->Find("Socket B")->transform, false);
    // Socket A still has the gem's id as its value but no model below it, so the take has to go by
    // the value. Hiding the gem model here would make Socket B look empty while it holds a gem.
    TapSocket("Socket A");
    EXPECT_EQ(items(), Items{kGem}) << "the socket said it held a gem: the gem comes back";
    EXPECT_EQ(Value("Socket A"), -1);
    EXPECT_TRUE(ShownIn("Gem Model", "Socket B")) << "the other socket's model stays";
    EXPECT_EQ(Runs("box changed"), 2);
}

TEST_F(PlacementDevicesTest, RestoredSocketsShowOneModelEach) {
    auto& box = *game->Get<CombinationObject>("Fuse Box");
    EXPECT_TRUE(box.ShowInSocket(kFuse, *game->Get<RoomObject>("Socket A")));
    EXPECT_TRUE(box.ShowInSocket(kFuse, *game->Get<RoomObject>("Socket B")));
    EXPECT_TRUE(ShownIn("Fuse Model 1", "Socket A"));
    EXPECT_TRUE(ShownIn("Fuse Model 2", "Socket B"));
    // The refusal has to leave the socket as it was: the value checked next is still the fuse
    // stored by the first call.
    EXPECT_FALSE(box.ShowInSocket(kStone, *game->Get<RoomObject>("Socket A"))) << "no model, nothing placed";
    EXPECT_EQ(Value("Socket A"), kFuse);
}

TEST_F(PlacementDevicesTest, AContinuedRoomSeatsOneModelInEachSocketHoldingTheSameItem) {
    Hold(kFuse);
    TapSocket("Socket A");
    Hold(kFuse);
    TapSocket("Socket B");
    game->Find("Room Loader")->GetComponent<ObjectAction>()->Execute();  // the room saves the sockets
    // Entering the same room again as a continued one has to rebuild the view from the two saved
    // values. Both are the fuse, so a search by item id alone could pick the same model twice.
    game->Enter(17, true);
    EXPECT_EQ(Value("Socket A"), kFuse);
    EXPECT_EQ(Value("Socket B"), kFuse);
    EXPECT_TRUE(ShownIn("Fuse Model 1", "Socket A"));
    EXPECT_TRUE(ShownIn("Fuse Model 2", "Socket B")) << "not both models moved to the last socket";
}

TEST_F(PlacementDevicesTest, ScaleTiltsTowardTheHeavierItem) {
    const struct {
        const char* name;
        int left, right;
        float tilt;  // the left tray down is +12
    } cases[] = {
        {"stone left, anvil right", kStone, kAnvil, -12},
        {"stone left, feather right", kStone, kFeather, 12},
        {"stone left, right empty", kStone, -1, 12},
        {"both empty", -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one room, so the trays still hold the last row's items. With the hand
        // emptied, a tap takes the item back; this removes the first row's stone and anvil before
        // the second row is weighed.
        for (bool left : {true, false}) {  // clear both trays by taking back
            if (Value(left ? "Left Tray" : "Right Tray") >= 0) {
                inventory().usedItem = -1;
                TapTray(left);
                WaitForPopup();
            }
        }
        if (c.left >= 0) Weigh(true, c.left);
        if (c.right >= 0) Weigh(false, c.right);
        game->Step(420);  // the beam eases by the frame time each frame: settled within 0.1°
        EXPECT_NEAR(Tilt(), c.tilt, 0.1f);
        // The tilt must not show in the models' own z angle. Models that are not on a tray in this
        // row are checked as well.
        for (const char* m : {"Feather Model", "Stone Model", "Anvil Model"})
            EXPECT_NEAR(Model(m)->transform.localEulerAngles().z, 0, 1e-3f) << m << " stands level on its tray";
    }
}

TEST_F(PlacementDevicesTest, ScaleIgnoresAnUnlistedItemButRunsItsChain) {
    Weigh(true, kUnlisted);
    EXPECT_EQ(Value("Left Tray"), -1);
    EXPECT_EQ(items(), Items{kUnlisted});
    EXPECT_EQ(Runs("scale changed"), 1);
    EXPECT_TRUE(scale().isBalance);
}

TEST_F(PlacementDevicesTest, TakingFromATrayGivesTheItemBackWithThePopup) {
    Weigh(false, kAnvil);
    EXPECT_TRUE(ShownIn("Anvil Model", "Right Tray"));
    inventory().usedItem = -1;
    TapTray(false);
    EXPECT_EQ(items(), Items{kAnvil});
    EXPECT_TRUE(PopupShows());
    EXPECT_EQ(Value("Right Tray"), -1);
    EXPECT_FALSE(Model("Anvil Model")->activeSelf());
    EXPECT_TRUE(scale().isBalance);
    EXPECT_EQ(Runs("scale changed"), 2);
}

TEST_F(PlacementDevicesTest, ReweighingAfterARestoreShowsTheTrayItemsAndAimsTheBeam) {
    // The values are written without a tap, so the action has to show the models and find the
    // heavier side from these two numbers alone.
    game->Get<RoomObject>("Left Tray")->intValues["value"] = kAnvil;  // what a restore writes
    game->Get<RoomObject>("Right Tray")->intValues["value"] = kFeather;
    game->Find("Scale/Tray Actions")->GetComponent<UpdateWeighingScale>()->Execute();
    EXPECT_TRUE(ShownIn("Anvil Model", "Left Tray"));
    EXPECT_TRUE(ShownIn("Feather Model", "Right Tray"));
    EXPECT_FALSE(scale().isBalance);
    EXPECT_TRUE(scale().isLeftHeavier);
}

}  // namespace
}  // namespace hollowmere
