// The map's details panel: the selected level's number and preview, play (or continue and
// restart behind a confirmation when the level has a saved room), and steps to the previous
// and next level. A level still to come shows its sign instead of play. Button heights never
// fall below a touch target; the preview gives way when the panel is short.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

namespace hollowmere {

class MapManager;

class MapDetailsController : public platform::Component {
public:
    MapManager* mapManger = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* restartPanel = nullptr;
    platform::UiText* levelText = nullptr;
    platform::SceneObject* prevButton = nullptr;
    platform::SceneObject* nextButton = nullptr;
    platform::SceneObject* levelPreviewImage = nullptr;
    platform::UiImage* previewImage = nullptr;
    platform::SceneObject* playButton = nullptr;
    platform::SceneObject* continueButton = nullptr;
    platform::SceneObject* restartButton = nullptr;
    platform::SceneObject* comingSoonText = nullptr;  // shown for a level whose room is not in yet
    std::vector<platform::SpriteRef> previewSprites;  // entry L - 1 is level L
    float headerHeight = 190;                          // canvas units above the preview
    float minButtonHeight = 170;                       // canvas units: a 48 dp target on the smallest phone

    struct Layout {
        float preview;     // side of the square preview frame
        float buttonWidth;  // the preview's width, but never narrower than a comfortable button
        float buttonHeight;
        float playY;       // from the top of the body, y up
        float restartY;
    };
    static Layout LayOut(float width, float height, float headerHeight, float minButtonHeight);

    void Prepare();
    void UpdateDetails(int level);
    int selectedLevel() const { return selectedLevel_; }
    bool restartShown() const;

    void PrevButtonClicked();
    void NextButtonClicked();
    void PlayButtonClicked();
    void ContinueButtonClicked();
    void RestartButtonClicked();
    void ShowRestartPanel();
    void RestartCloseButtonClicked();
    void RestartNoButtonClicked();
    void RestartYesButtonClicked();

    void Update() override;

private:
    void LayOutPanel();
    void EnterLevel(bool isLoad);

    int selectedLevel_ = 1;
    platform::Vec2 laidOutFor_{0, 0};
};

}  // namespace hollowmere
