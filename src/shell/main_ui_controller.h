// The main menu: three square buttons in a row (the tutorial, the basic pack, the extra pack)
// with their progress, and back. The row is sized from the menu panel: the side is the smaller
// of 0.22 of its width and 0.35 of its height, and the gap between neighbours is 0.4 of the
// side, so the row fits upright screens as well as wide ones.
#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

namespace hollowmere {

class MainManager;

class MainUIController : public platform::Component {
public:
    MainManager* mainManager = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* tutorialButton = nullptr;
    platform::SceneObject* basicPackButton = nullptr;
    platform::SceneObject* extraPackButton = nullptr;
    platform::UiText* tutorialText = nullptr;
    platform::UiText* basicPackText = nullptr;
    platform::UiText* extraPackText = nullptr;
    platform::SceneObject* extraPackProgressPlace = nullptr;

    struct RowLayout {
        float side;
        platform::Vec2 tutorial, basicPack, extraPack;  // centres from the panel's top-left, y up
    };
    static RowLayout LayOut(platform::Vec2 panelSize);

    void Prepare();
    void TutorialButtonClicked();
    void BasicPackButtonClikced();
    void ExtraPackButtonClikced();
    void BackButtonClicked();

    // A screen turned between landscape and portrait lays the row out again.
    void Update() override;

private:
    platform::Vec2 laidOutFor_{0, 0};
    void LayOutButtons();
    void ShowProgress();
};

}  // namespace hollowmere
