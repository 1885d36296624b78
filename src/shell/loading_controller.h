// The fade through black that every scene change goes through. A scene starts under an opaque
// black panel that fades away in half a second (Prepare); leaving it, the panel fades in from
// transparent and then the next scene replaces this one, at once or loaded in the background.
// A fade advances by the frame's time × `speed` each frame, so it is not tied to a frame count.
//
// The five scenes' controllers derive from this one and add their owner, the scenes they load
// and the flags they set. Once a fade out has started the controller refuses every further
// operation (a double tap on "next level" must not skip a level), and the scene roots ask
// `acceptsInput()` before answering the back key. Before Prepare nothing is accepted either.
//
// The routines run on the controller's own object, which the scene keeps active; the panel may
// be anything below it. The finishing step of a fade in runs before the panel is hidden.
//
// Before a level's scene is loaded, the art package it needs is asked of the platform once the
// fade out is over. When the package is not there at once (the browser fetching a room for
// the first time) the black panel shows a download panel with its progress; a failed fetch
// lets the player try again or go back, which fades this scene in again and accepts input.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace platform {
class SceneObject;
class UiImage;
struct SceneLoad;
}  // namespace platform

namespace hollowmere {

class DownloadPanel;

class LoadingController : public platform::Component {
public:
    static constexpr float kDefaultSpeed = 2;

    platform::SceneObject* panel = nullptr;  // full screen, carries the black image

    // Opaque, then the controller's own preparation, then the fade in.
    void Prepare();

    bool isPrepared() const { return panelImage_ != nullptr; }
    // An outgoing fade has started; the scene is on its way out.
    bool isLeaving() const { return leaving_; }
    // Prepared and not leaving: buttons and the back key may start an operation.
    bool acceptsInput() const { return isPrepared() && !leaving_; }
    // The panel's current alpha (0 clear, 1 black), or -1 before Prepare.
    float panelAlpha() const;


    // One fade step: the alpha after a frame of `frameTime` seconds at `speed`.
    static float Advance(float alpha, float frameTime, float speed);

protected:
    // Hooks of the five scenes.
    virtual void BeforeFadeIn() {}    // Prepare, after the panel turned opaque
    virtual void FinishFadeIn() {}    // the fade in reached clear, before the panel hides
    virtual void BeforeFadeOut() {}   // an accepted operation, before its fade starts
    virtual void LoadAbandoned() {}   // the player went back from a level that could not be fetched

    // The three ways out; each returns false, doing nothing, when the operation is refused.
    bool FadeOutAndLoad(const std::string& sceneName);
    bool FadeOutAndLoadInBackground(const std::string& sceneName);
    bool FadeOutAndIn();

private:
    bool BeginFadeOut();
    void SetAlpha(float alpha);
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    platform::Routine FadeOutThenLoad(std::string sceneName);
    platform::Routine FadeOutThenLoadInBackground(std::string sceneName);
    platform::Routine FadeOutThenIn();
    platform::Routine FetchSceneAssets(std::string sceneName);
    platform::Routine FadeBackIn();
    DownloadPanel* ShowDownload();

    platform::UiImage* panelImage_ = nullptr;
    float speed_ = kDefaultSpeed;
    bool leaving_ = false;
    platform::RoutineId fade_{};
    std::shared_ptr<platform::SceneLoad> pendingLoad_;
    DownloadPanel* download_ = nullptr;
    bool abandoned_ = false;
};

}  // namespace hollowmere
