// The start screen's three panels, one shown at a time: the start panel (play, settings, rate,
// privacy), the settings (music and sound switches, reset progress) and the reset
// confirmation. Every button but privacy clicks first; the sound switch clicks before it flips,
// so switching sound off is heard and switching it on is not.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiText;
}  // namespace platform

namespace hollowmere {

class StartManager;

class StartUIController : public platform::Component {
public:
    StartManager* startManager = nullptr;
    platform::SceneObject* mainPanel = nullptr;
    platform::SceneObject* settingsPanel = nullptr;
    platform::SceneObject* resetPanel = nullptr;
    platform::UiText* musicText = nullptr;
    platform::UiText* soundText = nullptr;

    void Prepare();
    void ShowPanel();
    void UpdateMusicButton();
    void UpdateSoundButton();
    bool settingsShown() const;
    bool resetShown() const;

    void PlayButtonClicked();
    void SettingsButtonClicked();
    void CloseButtonClicked();
    void MusicButtonClicked();
    void SoundButtonClicked();
    void ResetButtonClicked();
    void ResetClosedClicked();
    void ResetNoClicked();
    void ResetYesClicked();
    void RateButtonClicked();
    void PrivacyButtonClicked();

private:
    void ShowOnly(platform::SceneObject* panel);
};

}  // namespace hollowmere
