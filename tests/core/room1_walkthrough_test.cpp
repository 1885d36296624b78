// Room 1 played by touches alone: walks between the four spots, the glance at the note, the
// drawer, the way back along a path and the custom way back, the item puzzle through the
// inventory (stick and hook combined into a hook pole that brings the tin down, the tin taken
// apart into a key and a gear, the gear fitted and turned to draw the door's bolt), the door
// opened with the key in hand, and the walk out that ends the level. The puzzle's steps are
// fixture helpers that check as they go, so the shorter tests can reach a state the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/hero.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "persistence/save_main_variables.h"
#include "platform/physics/collider.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/ui_image.h"
#include "shell/main_manager.h"
#include "shell/map_manager.h"
#include "support/walkthrough.h"

namespace hollowmere::testing {
namespace {

using Items = std::vector<int>;

// Item ids as the room lists its models.
constexpr int kStick = 0;
constexpr int kHook = 1;
constexpr int kPole = 2;
constexpr int kTin = 3;
constexpr int kKey = 4;
constexpr int kGear = 5;

constexpr float kDoorShut = 0.0f;
constexpr float kDoorOpen = 105.0f;

class Room1Walkthrough : public ::testing::Test {
protected:
    // --- moving about ---
    void WalkTo(const std::string& spotName) { game.WalkTo(spotName); }
    void GoBack() { game.GoBack(); }

    // --- the inventory ---
    GameInventoryController& inventory() { return *game.manager().gameInventoryController; }
    const Items& items() { return inventory().itemsObtained; }
    void WaitForPopup() { game.WaitForItemPopup(); }
    void TapSlot(int slot) { game.TapButton("Inventory/Panel/Slot Row/Slot " + std::to_string(slot)); }
    void TapPanelButton(const std::string& name) { game.TapButton("Inventory/Panel/" + name); }
    void OpenInventory() {
        game.TapButton("Inventory Button");
        ASSERT_TRUE(inventory().isOpen());
    }
    // Opens the inventory and takes the item in that slot in hand; the panel closes on use.
    void UseSlot(int slot) {
        OpenInventory();
        TapSlot(slot);
        TapPanelButton("Use Button");
        EXPECT_FALSE(inventory().isOpen());
    }
    // The HUD's inventory button shows the item in hand.
    bool HudShowsInHand(int itemId) {
        return game.hud().inventoryImage->sprite == game.room().itemSprites.at(static_cast<size_t>(itemId));
    }

    // --- the door ---
    float DoorAngle() { return game.Find("Door")->transform.localEulerAngles().y; }
    // A tap on the door that must leave it shut and the player free.
    void DoorStaysShut(const std::string& why) {
        Items before = items();
        int offs = game.SoundCount("Off");
        game.TapObject("Door");
        game.Step(5);
        EXPECT_EQ(game.SoundCount("Off"), offs + 1) << why << ": the shut door rattles";
        EXPECT_GT(std::abs(DoorAngle() - kDoorShut), 0.05f) << why << ": the shut door moves in its frame";
        game.Step(90);
        EXPECT_TRUE(game.Idle()) << why;
        EXPECT_NEAR(DoorAngle(), kDoorShut, 0.5f) << why;
        EXPECT_EQ(items(), before) << why;
    }

    // --- the puzzle's steps, from the centre spot back to it ---
    void TakeStick() {
        WalkTo("Table Spot");
        game.TapObject("Stick");
        EXPECT_FALSE(game.Find("Stick")->activeSelf());
        EXPECT_EQ(items().back(), kStick);
        WaitForPopup();
        GoBack();
    }
    void TakeHook() {
        WalkTo("Cabinet Spot");
        OpenDrawer();
        game.TapObject("Hook");
        EXPECT_FALSE(game.Find("Hook")->activeSelf());
        EXPECT_EQ(items().back(), kHook);
        WaitForPopup();
        GoBack();
    }
    void OpenDrawer() {
        game.TapObject("Drawer");
        game.Step(70);
        EXPECT_NEAR(game.Find("Drawer")->transform.localPosition.x, -0.42f, 1e-4f);
        EXPECT_FALSE(game.Get<platform::Collider>("Drawer/Drawer Front")->enabled);
    }
    // Stick and hook chosen in the inventory and combined; the pole taken in hand.
    void MakePoleAndHoldIt() {
        OpenInventory();
        TapSlot(0);
        TapSlot(1);
        TapPanelButton("Combine Button");
        EXPECT_EQ(items(), Items{kPole});
        WaitForPopup();
        TapSlot(0);
        TapPanelButton("Use Button");
        EXPECT_EQ(inventory().usedItem, kPole);
        EXPECT_TRUE(HudShowsInHand(kPole));
    }
    // With the pole in hand, from the centre spot.
    void BringDownTin() {
        game.TapObject("Tin");
        EXPECT_FALSE(game.Find("Tin")->activeSelf());
        EXPECT_EQ(items(), Items{kTin}) << "the pole is put away once it has done its work";
        EXPECT_EQ(inventory().usedItem, -1);
        WaitForPopup();
    }
    void TakeTinApart() {
        OpenInventory();
        TapSlot(0);
        TapPanelButton("Dismantle Button");
        EXPECT_EQ(items(), (Items{kKey, kGear}));
        WaitForPopup();
        TapPanelButton("Close Button");
        EXPECT_FALSE(inventory().isOpen());
    }
    // Plays from the first frame to the key and gear in the inventory, back at the centre.
    void PlayToKeyAndGear() {
        TakeStick();
        TakeHook();
        MakePoleAndHoldIt();
        BringDownTin();
        TakeTinApart();
    }
    // At the door spot, the gear in slot 1: fitted into the gear box and turned.
    void FitGear() {
        EXPECT_FALSE(game.Find("Fitted Gear")->activeSelf()) << "the gear box is empty at first";
        UseSlot(1);
        game.TapObject("Gear Box");
        EXPECT_TRUE(game.Find("Fitted Gear")->activeSelf());
        EXPECT_TRUE(game.BoolValue("Gear Box", "fitted"));
        EXPECT_EQ(items(), Items{kKey});
        EXPECT_EQ(inventory().usedItem, -1);
    }
    void TurnGear() {
        game.TapObject("Fitted Gear");
        EXPECT_EQ(game.IntValue("Gear Box", "value"), 1);
        game.Step(70);
        EXPECT_NEAR(game.Find("Fitted Gear")->transform.localEulerAngles().z, 135.0f, 0.5f);
        EXPECT_NEAR(game.Find("Door/Bolt")->transform.localPosition.x, 0.72f, 1e-4f);
    }

    // --- leaving and finishing ---
    // To the main menu and back through the map's continue.
    void LeaveThroughThePausePanel() {
        game.TapButton("Pause Button");
        game.TapButton("Main Menu Button");
        ASSERT_TRUE(game.WaitForScene<MainManager>());
        game.TapButton("Basic Pack Button");
        ASSERT_TRUE(game.WaitForScene<MapManager>());
        game.TapButton("Continue Button");
        ASSERT_TRUE(game.WaitForScene<GameManager>(400));
        EXPECT_EQ(GameManager::level, 1);
    }
    // Through the open door: the completion panel, progress recorded, the saved room gone; its
    // next-level button opens the next room where the build has one.
    void WalkOutAndFinish() {
        int rises = game.SoundCount("Rise");
        game.TapObject("Exit");
        game.StepUntil([&] { return game.manager().levelCompleted(); }, "the level's end");
        EXPECT_EQ(game.SoundCount("Rise"), rises + 1);
        EXPECT_TRUE(game.hero().isAnimating) << "the player stays held once the level is over";
        EXPECT_TRUE(game.Find("Normal Panel")->activeInHierarchy());
        EXPECT_EQ(SaveMainVariables::instance->basicPackProgress, 1);
        EXPECT_EQ(SaveMainVariables::instance->lastBasicLevel, 2);
        EXPECT_FALSE(platform::Store().Has("HollowmereBasic1"));
        if (!GameManager::LevelExists(2)) {
            EXPECT_TRUE(game.Find("Normal Panel/Card/Next Level Note")->activeInHierarchy());
            return;
        }
        game.TapButton("Normal Panel/Card/Next Level Button");
        ASSERT_TRUE(game.FollowSceneChange());
        EXPECT_EQ(GameManager::level, 2);
        EXPECT_EQ(game.room().object().name, "Room 2");
    }

    Walkthrough game;
};

TEST_F(Room1Walkthrough, TouchesAloneLeadFromTheFirstFrameToTheLevelsEnd) {
    ASSERT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    EXPECT_TRUE(game.Idle());
    EXPECT_TRUE(items().empty());

    // The note: a scripted glance that blocks the player and hands the view back.
    WalkTo("Table Spot");
    game.TapObject("Note");
    EXPECT_TRUE(game.hero().isAnimating);
    EXPECT_FALSE(game.ButtonInteractable("Pause Button"));
    game.WaitUntilIdle();
    EXPECT_EQ(game.SoundCount("On"), 1);
    EXPECT_EQ(game.SoundCount("Off"), 1);
    EXPECT_LT(glm::distance(game.hero().transform().position(), game.spot()->point->position()), 1e-4f);
    EXPECT_TRUE(game.ButtonInteractable("Pause Button"));
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));

    // The stick on the table; the drawer slides out at the cabinet and holds the hook. Going
    // back from the cabinet follows its path to the centre.
    TakeStick();
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    TakeHook();
    EXPECT_EQ(game.SoundCount("MetalClick"), 1);
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
    EXPECT_EQ(items(), (Items{kStick, kHook}));

    // Bare-handed, the tin on the shelf stays where it is; the hook pole brings it down.
    game.TapObject("Tin");
    EXPECT_TRUE(game.Find("Tin")->activeSelf());
    MakePoleAndHoldIt();
    BringDownTin();
    TakeTinApart();

    // From the door, going back leads to the table, not to the spot it came from.
    WalkTo("Door Spot");
    GoBack();
    EXPECT_EQ(game.spot(), game.SpotNamed("Table Spot"));
    GoBack();
    WalkTo("Door Spot");

    // The gear fitted and turned draws the bolt; the door then opens with the key in hand,
    // and from then on there is no way back from it.
    FitGear();
    TurnGear();
    UseSlot(0);
    EXPECT_TRUE(HudShowsInHand(kKey));
    game.TapObject("Door");
    game.WaitUntilIdle();
    game.Step(90);  // the door eases on after the chain has gone on
    EXPECT_NEAR(DoorAngle(), kDoorOpen, 0.5f);
    EXPECT_TRUE(items().empty()) << "the key stays in the lock";
    EXPECT_FALSE(game.ButtonInteractable("Return Button"));

    WalkOutAndFinish();
}

// Part of the room played, the game left through the pause panel's main menu, the room
// continued, and the rest played to the end.
TEST_F(Room1Walkthrough, AContinuedGameFindsTheRoomAsItWasLeftAndIsFinished) {
    PlayToKeyAndGear();
    WalkTo("Door Spot");
    FitGear();
    TurnGear();
    EXPECT_EQ(items(), Items{kKey});

    LeaveThroughThePausePanel();
    EXPECT_TRUE(GameManager::isLoad) << "the map continues the saved room";
    EXPECT_EQ(items(), Items{kKey});
    EXPECT_EQ(game.spot(), game.SpotNamed("Door Spot"));
    EXPECT_TRUE(game.AtSpot());
    EXPECT_TRUE(game.Find("Centre Spot")->activeSelf());
    EXPECT_FALSE(game.Find("Door Spot")->activeSelf());
    for (const char* taken : {"Stick", "Hook", "Tin"}) EXPECT_FALSE(game.Find(taken)->activeSelf()) << taken;
    EXPECT_NEAR(game.Find("Drawer")->transform.localPosition.x, -0.42f, 1e-4f);
    EXPECT_FALSE(game.Get<platform::Collider>("Drawer/Drawer Front")->enabled);
    game.Step(2);  // the fitted gear's hider has had its first frame
    EXPECT_TRUE(game.Find("Fitted Gear")->activeSelf());
    EXPECT_TRUE(game.BoolValue("Gear Box", "fitted"));
    EXPECT_EQ(game.IntValue("Gear Box", "value"), 1);
    EXPECT_NEAR(game.Find("Fitted Gear")->transform.localEulerAngles().z, 135.0f, 0.5f);
    EXPECT_NEAR(game.Find("Door/Bolt")->transform.localPosition.x, 0.72f, 1e-4f);
    DoorStaysShut("continued with bare hands");

    UseSlot(0);
    game.TapObject("Door");
    game.WaitUntilIdle();
    game.Step(90);
    EXPECT_NEAR(DoorAngle(), kDoorOpen, 0.5f);
    WalkOutAndFinish();
}

TEST_F(Room1Walkthrough, AContinuedGameWithTheDoorOpenStillLeadsOut) {
    PlayToKeyAndGear();
    WalkTo("Door Spot");
    FitGear();
    TurnGear();
    UseSlot(0);
    game.TapObject("Door");
    game.WaitUntilIdle();

    LeaveThroughThePausePanel();
    EXPECT_NEAR(DoorAngle(), kDoorOpen, 0.5f);
    EXPECT_FALSE(game.Get<platform::Collider>("Door/Door Panel")->enabled);
    EXPECT_FALSE(game.ButtonInteractable("Return Button")) << "no way back from the open door";
    EXPECT_TRUE(items().empty());
    WalkOutAndFinish();
}

// Combining and taking apart write the level themselves; nothing else in between saves.
TEST_F(Room1Walkthrough, CombiningAndTakingApartSaveTheInventory) {
    auto storedItems = [] {
        std::string text = platform::Store().Get("HollowmereBasic1", "");
        return text.substr(0, text.find(']') + 1);
    };
    TakeStick();
    TakeHook();
    EXPECT_EQ(storedItems(), R"({"items":["0","1"])");
    MakePoleAndHoldIt();
    EXPECT_EQ(storedItems(), R"({"items":["2"])");
    BringDownTin();
    TakeTinApart();
    EXPECT_EQ(storedItems(), R"({"items":["4","5"])");
}

TEST_F(Room1Walkthrough, RestartFromThePausePanelDropsTheSavedRoom) {
    TakeStick();
    TakeHook();
    ASSERT_TRUE(platform::Store().Has("HollowmereBasic1"));
    game.TapButton("Pause Button");
    game.TapButton("Restart Button");
    game.TapButton("Yes Button");
    EXPECT_FALSE(platform::Store().Has("HollowmereBasic1"));
    ASSERT_TRUE(game.FollowSceneChange());
    EXPECT_FALSE(GameManager::isLoad);
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(game.Find("Stick")->activeSelf());
    EXPECT_NEAR(game.Find("Drawer")->transform.localPosition.x, 0.0f, 1e-4f);
    EXPECT_EQ(game.spot(), game.SpotNamed("Centre Spot"));
}

TEST_F(Room1Walkthrough, TheDoorOpensOnlyWithTheBoltDrawnAndTheKeyInHand) {
    PlayToKeyAndGear();
    WalkTo("Door Spot");

    DoorStaysShut("bare hands, bolt shut");
    UseSlot(0);
    DoorStaysShut("the key in hand, but the bolt shut and no gear");
    UseSlot(1);
    DoorStaysShut("the gear in hand");

    FitGear();
    DoorStaysShut("bare hands, the gear fitted but not turned");
    UseSlot(0);
    DoorStaysShut("the key in hand, the gear fitted but not turned");
    EXPECT_EQ(inventory().usedItem, kKey) << "a use that does nothing leaves the item in hand";

    TurnGear();
    game.TapObject("Door");
    game.WaitUntilIdle();
    game.Step(90);
    EXPECT_NEAR(DoorAngle(), kDoorOpen, 0.5f);
}

TEST_F(Room1Walkthrough, NoItemOrTheWrongItemInHandDoesNothing) {
    // The stick alone does not reach the tin.
    TakeStick();
    UseSlot(0);
    EXPECT_EQ(inventory().usedItem, kStick);
    game.TapObject("Tin");
    EXPECT_TRUE(game.Find("Tin")->activeSelf());
    EXPECT_EQ(items(), Items{kStick});

    TakeHook();
    MakePoleAndHoldIt();
    BringDownTin();
    TakeTinApart();

    // The key does not go into the gear box, and the gear box shows nothing until the gear is in.
    WalkTo("Door Spot");
    UseSlot(0);
    game.TapObject("Gear Box");
    EXPECT_FALSE(game.Find("Fitted Gear")->activeSelf());
    EXPECT_FALSE(game.BoolValue("Gear Box", "fitted"));
    EXPECT_EQ(items(), (Items{kKey, kGear}));

    // The gear turns once; a second turn leaves the bolt as it is.
    FitGear();
    TurnGear();
    game.TapObject("Fitted Gear");
    game.Step(70);
    EXPECT_EQ(game.IntValue("Gear Box", "value"), 1);
    EXPECT_EQ(game.SoundCount("MetalClick"), 3) << "drawer, gear fitted, one turn";

    // The bolt drawn is not enough while the hand is empty.
    DoorStaysShut("the bolt drawn, bare hands");
}

}  // namespace
}  // namespace hollowmere::testing
