// The pause panel: resume, main menu, restart behind a confirmation, and the music and sound
// switches. Showing it pauses the hero; the restart confirmation lies over it and closes on
// its own.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

namespace hollowmere {

class GameLoadingController;
class GameManager;

class GamePausedController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* restartPanel = nullptr;
    platform::UiText* musicText = nullptr;
    platform::UiText* soundText = nullptr;

    void Prepare();
    void ShowPanel();
    void HidePanel();
    void UpdateMusicButton();
    void UpdateSoundButton();

    bool panelShown() const;
    bool restartPanelShown() const;

    void CloseButtonClicked();
    void ResumeButtonClicked();
    void MainMenuButtonClicked();
    void RestartButtonClicked();
    void MusicButtonClicked();
    void SoundButtonClicked();
    void RestartCloseButtonClicked();
    void RestartNoButtonClicked();
    void RestartYesButtonClicked();

private:
    void SetHeroPaused(bool paused);
    GameLoadingController* Loading() const;
};

}  // namespace hollowmere
