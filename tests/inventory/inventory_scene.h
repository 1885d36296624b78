// A game scene for the inventory's tests: the game manager, a one-button HUD, the real
// inventory, preview and pop-up prefabs, and a small room (level 20 under tests/data/inventory)
// with six items, three combine recipes, two dismantle recipes and a chest that gives three
// items. Started by the game manager itself on the first fixed-step frame; touches are scripted,
// named sounds recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "inventory/game_inventory_controller.h"
#include "inventory/game_item_obtained_controller.h"
#include "inventory/game_item_preview_controller.h"
#include "inventory/item_preview.h"
#include "inventory/item_slot.h"
#include "panels/game_ui_controller.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace hollowmere::testing {

// Item ids of the test room.
enum Item { kStick = 0, kHook = 1, kPole = 2, kTin = 3, kKey = 4, kGear = 5 };

class InventorySceneTest : public ::testing::Test {
protected:
    static constexpr int kLevel = 20;

    void SetUp() override { Open(1280, 720); }

    void Open(int width, int height, int level = kLevel) {
        platform::Screen::SetSize(width, height);
        savedRoots_ = platform::Resources::roots();
        std::vector<std::string> roots = savedRoots_;
        roots.push_back(std::string(HM_TEST_DATA_DIR) + "/inventory");
        platform::Resources::SetRoots(roots);
        savedLevel_ = GameManager::level;
        GameManager::level = level;
        rt.clock().SetFixedStep(true);
        input.Attach();
        SetSoundEffectPlayer([this](const std::string& name) { sounds.push_back(name); });
        platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/inventory/inventory_scene.json", nullptr);
        game = rt.FindObject("Game Manager")->GetComponent<GameManager>();
        inventory = game->gameInventoryController;
        previews = game->gameItemPreviewController;
        popup = game->gameItemObtainedController;
        hud = game->gameUIController;
        rt.Frame();  // start-up
        hero = game->hero();
        sounds.clear();
    }

    void TearDown() override {
        SetSoundEffectPlayer(nullptr);
        GameManager::level = savedLevel_;
        platform::Resources::SetRoots(savedRoots_);
    }

    // --- touches ---

    void Tap(platform::Vec2 at) {
        input.Press(at);
        rt.Frame();
        input.Release();
        rt.Frame();
    }
    static platform::Vec2 CentreOf(const platform::SceneObject& uiObject) {
        return uiObject.GetComponent<platform::UiRect>()->ScreenRect().center();
    }
    void TapSlot(int slot) { Tap(CentreOf(*inventory->slots[static_cast<size_t>(slot)])); }
    void TapButton(platform::UiButton* button) { Tap(CentreOf(button->object())); }
    void TapUse() { TapButton(inventory->useButton); }
    void TapCombine() { TapButton(inventory->combineButton); }
    void TapDismantle() { TapButton(inventory->dismantleButton); }
    void TapClose() { Tap(CentreOf(*inventory->panel->Find("Close Button"))); }
    void OpenInventory() { TapButton(hud->inventoryButton); }
    void Frames(int count) { rt.RunFrames(count); }

    // --- what the player sees ---

    ItemSlot& Slot(int slot) const { return *inventory->slots[static_cast<size_t>(slot)]->GetComponent<ItemSlot>(); }
    // The picture a slot shows, as its resource path; "" for none.
    std::string SlotPicture(int slot) const {
        const platform::UiImage& image = *Slot(slot).itemImage;
        return image.enabled && image.sprite ? image.sprite->resourcePath : "";
    }
    bool SlotBackground(int slot) const { return Slot(slot).slotImage->enabled; }
    static std::string Picture(int item) { return "Pictures/Digits/" + std::to_string(item); }
    std::string HandPicture() const {
        const platform::SpriteRef& s = hud->inventoryImage->sprite;
        return s ? s->resourcePath : "";
    }
    std::string Name() const { return inventory->itemName->text; }
    // Use, combine, dismantle: which may be pressed.
    std::vector<bool> Buttons() const {
        return {inventory->useButton->IsInteractable(), inventory->combineButton->IsInteractable(),
                inventory->dismantleButton->IsInteractable()};
    }
    platform::SceneObject& First(int item) const { return previews->FirstCopy(item)->object(); }
    platform::SceneObject& Second(int item) const { return previews->SecondCopy(item)->object(); }
    // Every model copy on show, as "1:<id>" or "2:<id>".
    std::vector<std::string> ShownCopies() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < previews->itemObjects1.size(); ++i) {
            if (previews->itemObjects1[i]->activeSelf()) shown.push_back("1:" + std::to_string(i));
            if (previews->itemObjects2[i]->activeSelf()) shown.push_back("2:" + std::to_string(i));
        }
        return shown;
    }

    // The inventory as a case starts it: these items, nothing in hand.
    void Hold(const std::vector<int>& items) {
        inventory->itemsObtained = items;
        inventory->usedItem = -1;
    }
    // Frames until the pop-up has gone; -1 if it is still up after `limit`.
    int FramesUntilPopupGone(int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            rt.Frame();
            if (!popup->panel->activeSelf()) return frames;
        }
        return -1;
    }

    platform::Runtime rt;
    platform::ScriptedInput input;
    std::vector<std::string> sounds;
    GameManager* game = nullptr;
    GameInventoryController* inventory = nullptr;
    GameItemPreviewController* previews = nullptr;
    GameItemObtainedController* popup = nullptr;
    GameUIController* hud = nullptr;
    Hero* hero = nullptr;

private:
    std::vector<std::string> savedRoots_;
    int savedLevel_ = 1;
};

}  // namespace hollowmere::testing
