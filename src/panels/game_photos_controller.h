// The level's photo gallery and the white flash after a photo. The gallery is read from the
// level's folder when the scene starts and then kept in step with it as photos are taken and
// deleted; it lists only photos that read back, oldest first.
#pragma once

#include <string>
#include <vector>

#include "panels/path_photo_struct.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

namespace hollowmere {

class GameManager;

class GamePhotosController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::UiImage* blinkImage = nullptr;
    platform::UiText* photosText = nullptr;
    platform::UiImage* photoPreview = nullptr;
    platform::SceneObject* prevButton = nullptr;
    platform::SceneObject* nextButton = nullptr;

    std::vector<PathPhotoStruct> photos;  // runtime, gallery order

    void Prepare();
    void ShowPanel();
    void HidePanel();
    void SetContent();
    void BlinkAnimation();
    // Drops the level's folder and everything in it.
    void DeleteFolder();
    // A photo just written: listed when it reads back. False (and the file removed) otherwise.
    bool AddPhoto(const std::string& filePath);

    bool panelShown() const;
    bool blinkShown() const;
    int currentPhoto() const { return currentPhoto_; }

    void CloseButtonClicked();
    void PrevButtonClicked();
    void NextButtonClicked();
    void DeleteButtonClicked();

private:
    platform::Routine Blink();
    void SetHeroPaused(bool paused);
    void RefreshHudCount();
    void ClampCurrent();

    int currentPhoto_ = 0;
};

}  // namespace hollowmere
