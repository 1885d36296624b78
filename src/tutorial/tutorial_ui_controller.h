// The tutorial's heads-up buttons: pause, inventory (showing the item in hand) and return.
// The inventory opens only at the four moments of the script that teach it, and the return
// button steps back only once the running step's item has been taken; at any other time a
// press is only heard.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class UiButton;
class UiImage;
}  // namespace platform

namespace hollowmere {

class Step1;
class Step2;
class Step3;
class Step4;
class Step5;
class Step6;
class Step7;
class TutorialManager;

class TutorialUIController : public platform::Component {
public:
    TutorialManager* tutorialManager = nullptr;
    platform::UiButton* pauseButton = nullptr;
    platform::UiButton* inventoryButton = nullptr;
    platform::UiImage* inventoryImage = nullptr;
    platform::UiButton* returnButton = nullptr;
    platform::SpriteRef handSprite;
    Step1* step1 = nullptr;
    Step2* step2 = nullptr;
    Step3* step3 = nullptr;
    Step4* step4 = nullptr;
    Step5* step5 = nullptr;
    Step6* step6 = nullptr;
    Step7* step7 = nullptr;

    void Prepare();
    void EnableAll();
    void DisableAll();
    void UpdateInventoryButton(int itemId);

    void PauseButtonClicked();
    void InventoryButtonClicked();
    void ReturnButtonClicked();

private:
    int progress() const;
    // The step whose inventory lesson the button may open now, as its OpenInventory.
    void OpenLesson();
    // Whether the running step's item has been taken, so going back is allowed.
    bool ItemTaken() const;
};

}  // namespace hollowmere
