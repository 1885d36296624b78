// The tutorial scene played by touches: a walkthrough at level 0, with the moves the lessons ask
// for as helpers (turn until a step's turn is met, walk to a spot, open the inventory, tap a
// slot or a panel button), each checking that the game answered as the player would see it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/screen.h"
#include "support/walkthrough.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_complete_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_inventory_controller.h"
#include "tutorial/tutorial_item_obtained_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_paused_controller.h"

namespace hollowmere::testing {

// Item ids as the tutorial room lists its models.
enum TutorialItem { kGrip = 0, kBook = 1, kHead = 2, kScrewdriver = 3, kWheel = 4, kGiftBox = 5, kKeycard = 6 };

class TutorialFixture : public ::testing::Test {
protected:
    explicit TutorialFixture(int width = Walkthrough::kWidth, int height = Walkthrough::kHeight)
        : game(0, width, height) {}
    // From the boot scene, as the player arrives: start screen, main menu, tutorial button.
    explicit TutorialFixture(Walkthrough::FromBoot boot) : game(boot) {}

    TutorialManager& tutorial() { return game.tutorial(); }
    TutorialController& room() { return *tutorial().tutorialController; }
    TutorialInventoryController& inventory() { return *tutorial().tutorialInventoryController; }
    int progress() { return room().progress; }
    template <class S> S& step(int n) { return *static_cast<S*>(room().steps.at(static_cast<size_t>(n - 1))); }
    Step1& step1() { return step<Step1>(1); }
    Step2& step2() { return step<Step2>(2); }
    Step3& step3() { return step<Step3>(3); }
    Step4& step4() { return step<Step4>(4); }
    Step5& step5() { return step<Step5>(5); }
    Step6& step6() { return step<Step6>(6); }
    Step7& step7() { return step<Step7>(7); }
    const std::vector<int>& items() { return inventory().itemsObtained; }
    bool HintShown(const std::string& name) {
        platform::SceneObject* hint = game.Find(name);
        return hint && hint->activeInHierarchy();
    }

    // Drags across the middle of the screen, a little at a time, until `reached` holds.
    // `right` turns the view to the right (the heading grows).
    void TurnUntil(const std::function<bool()>& reached, bool right, const std::string& what) {
        const platform::Vec2 from(ScreenWidth() * (right ? 0.6f : 0.4f), ScreenHeight() * 0.5f);
        for (int i = 0; i < 150 && !reached(); ++i) {
            // A finger moving left turns the view to the right; short strokes, so a turn stops
            // near where the lesson snaps it, as a player's would.
            const float stroke = ScreenHeight() * 0.15f;
            game.Drag(from, platform::Vec2(right ? -stroke : stroke, 0), 8);
            game.WaitUntilIdle();
        }
        ASSERT_TRUE(reached()) << "could not turn " << (right ? "right" : "left") << " to " << what
                               << ", heading " << game.Heading();
    }
    void WalkTo(const std::string& spotName) { game.WalkTo(spotName); }
    void GoBack() { game.GoBack(); }
    void WaitForPopup() {
        game.StepUntil([&] { return !tutorial().tutorialItemObtainedController->isShowing(); }, "the pop-up to go");
    }
    void TakeItem(const std::string& object) {
        game.TapObject(object);
        WaitForPopup();
        game.WaitUntilIdle();
    }
    void OpenInventory() {
        game.TapButton("Inventory Button");
        ASSERT_TRUE(inventory().isOpen()) << "the inventory did not open at progress " << progress();
    }
    void TapSlot(int slot) { game.TapButton("Tutorial Inventory/Panel/Slot Row/Slot " + std::to_string(slot)); }
    void TapPanelButton(const std::string& name) { game.TapButton("Tutorial Inventory/Panel/" + name); }
    // A rightward drag over the open inventory, which turns the book of the first lesson.
    void DragRightOverPanel(float by) {
        game.Drag(platform::Vec2(ScreenWidth() * 0.35f, ScreenHeight() * 0.55f), platform::Vec2(by, 0), 8);
    }
    static float ScreenWidth() { return static_cast<float>(platform::Screen::width()); }
    static float ScreenHeight() { return static_cast<float>(platform::Screen::height()); }

    // --- the seven steps, as a player plays them ---
    void PlayStep1();
    void PlayStep2();
    void PlayStep3();
    void PlayStep4();
    void PlayStep5();
    void PlayStep6();
    void PlayStep7();
    void PlayAllSteps() {
        for (void (TutorialFixture::*play)() : {&TutorialFixture::PlayStep1, &TutorialFixture::PlayStep2,
                                                &TutorialFixture::PlayStep3, &TutorialFixture::PlayStep4,
                                                &TutorialFixture::PlayStep5, &TutorialFixture::PlayStep6,
                                                &TutorialFixture::PlayStep7}) {
            (this->*play)();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    Walkthrough game;
    platform::Vec2 probe_{0};
};

}  // namespace hollowmere::testing
