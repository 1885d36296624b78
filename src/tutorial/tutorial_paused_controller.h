// The tutorial's pause panel: resume, main menu, restart (at once: there is nothing to lose
// that a confirmation would protect), and the music and sound switches.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

namespace hollowmere {

class TutorialManager;

class TutorialPausedController : public platform::Component {
public:
    TutorialManager* tutorialManager = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::UiText* musicText = nullptr;
    platform::UiText* soundText = nullptr;

    void Prepare();
    void ShowPanel();
    void HidePanel();
    void UpdateMusicButton();
    void UpdateSoundButton();
    bool panelShown() const;

    void CloseButtonClicked();
    void ResumeButtonClicked();
    void MainMenuButtonClicked();
    void RestartButtonClicked();
    void MusicButtonClicked();
    void SoundButtonClicked();

private:
    void SetHeroPaused(bool paused);
};

}  // namespace hollowmere
