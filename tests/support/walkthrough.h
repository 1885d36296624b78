// Plays a level's scene (the game scene, or the tutorial's for level 0) as a player does: it boots the game (the long-lived stores and the audio
// manager), enters "Game Scene" for a level, steps frames at 1/60 s, and acts only through the
// input layer (touches on the screen and the back key), so
// a test goes through the same ray casts, UI hit tests and button bindings as a finger would.
// Taps on room objects aim at the screen point of the object's collider centre, seen from the
// hero's camera; taps on HUD and panel buttons aim at the centre of their rectangle.
// With $HOLLOWMERE_RECORD_INPUT naming a file, the run's input is written there as a tape
// (platform/input/input_tape.h) from the boot's first frame on, for `--replay` and the
// browser test to play again.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "core/hero.h"
#include "core/interactable.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "panels/game_paused_controller.h"
#include "panels/game_ui_controller.h"
#include "platform/input/input.h"
#include "platform/input/input_tape.h"
#include "platform/math/math.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "support/scratch_data_dir.h"

namespace hollowmere {
class TutorialManager;
}

namespace hollowmere::testing {

class Walkthrough {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    // Longest a single walk, look or scripted sequence of a room may keep the player waiting.
    static constexpr int kIdleFrameCap = 60 * 20;

    // Boots with a fresh data directory and enters the level afresh; unless told otherwise, runs
    // the scene's first frame (the start-up) and waits for its fade-in to end.
    explicit Walkthrough(int level = 1, int width = kWidth, int height = kHeight, bool startUp = true);
    // Boots as the game does, to the front of the game (the start screen), with a fresh data
    // directory, and waits until the start screen has faded in.
    struct FromBoot {};
    Walkthrough(FromBoot, int width = kWidth, int height = kHeight);
    // Steps until the scene whose root is T has replaced the one before and faded in (its fade
    // panel gone; in a level, the hero free as well); false, with a failure, if it did not.
    template <class T> bool WaitForScene(int frameCap = 240) {
        return WaitForSceneWith([this] { return rt_.FindInstance<T>() != nullptr; }, frameCap);
    }
    // Enters the level again, as the map's play (isLoad false) or continue (true) would, keeping
    // the data directory and the long-lived objects; waits for the fade-in.
    void Enter(int level, bool isLoad);
    // Steps until the game has replaced its scene (a transition's fade-out ended) and the new
    // scene has faded in (in a level, the hero free too); false, with a failure, if it did not.
    bool FollowSceneChange(int frameCap = 120);
    // Marks the level scene now running; SceneReplaced tells when another has taken its place.
    void MarkScene();
    bool SceneReplaced() const;
    // Steps until the scene's fade panel is gone and the hero is free.
    void WaitForFadeIn();
    ~Walkthrough();
    Walkthrough(const Walkthrough&) = delete;
    Walkthrough& operator=(const Walkthrough&) = delete;

    // --- time ---
    void Step(int frames = 1);
    // Steps until the hero neither moves nor animates; the number of frames it took, or -1
    // (and a test failure naming the flags) when it is still busy after `frameCap` frames.
    int WaitUntilIdle(int frameCap = kIdleFrameCap);
    // Steps until the hero is idle and has eased onto its spot's point (a walk releases the
    // player before the view comes to rest); the frames it took, or -1 and a failure.
    int WaitUntilAtSpot(int frameCap = kIdleFrameCap);
    // Steps until `done` holds; the frames it took, or -1 and a failure naming `what`.
    int StepUntil(const std::function<bool()>& done, const std::string& what, int frameCap = kIdleFrameCap);

    // --- touches (screen pixels, origin bottom-left) ---
    // Press, release two frames later; returns after the frame of the release.
    void Tap(platform::Vec2 screenPoint);
    // A tap where the object's collider (its own, or the first below it) shows through the
    // hero's camera. Fails the test when that point is behind the camera or off the screen.
    void TapObject(const std::string& path);
    // A tap at the centre of a UI object's rectangle.
    void TapButton(const std::string& path);
    // Taps a stand spot's marker and waits until the hero has come to rest there; fails the test
    // when no walk starts or the hero stands elsewhere.
    void WalkTo(const std::string& spotName);
    // The HUD's return button, then the wait until the hero is at rest on its spot.
    void GoBack();
    // Steps until the game scene's item pop-up has shown its last item.
    void WaitForItemPopup();
    // Press at `from`, slide by `by` over `steps` frames, release.
    void Drag(platform::Vec2 from, platform::Vec2 by, int steps = 10);
    // Back key down and up again; returns after the frame in which it came up.
    void PressBack();
    platform::ScriptedInput& input() { return input_; }

    // --- reading the game ---
    // An object by name, or a path "Name/Child/..." below the first object of that name.
    platform::SceneObject* Find(const std::string& path) const;
    template <class T> T* Get(const std::string& path) const {
        platform::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    platform::Vec2 ScreenPointOf(platform::Vec3 world) const;
    // Where a tap on the object would land, and whether it is on the screen in front of the camera.
    bool ColliderScreenPoint(const std::string& path, platform::Vec2& out) const;
    platform::Vec2 ButtonCentre(const std::string& path) const;

    GameManager& manager() const { return *manager_; }
    // The tutorial scene's root, when level 0 is played.
    TutorialManager& tutorial() const { return *tutorial_; }
    RoomController& room() const;
    Hero& hero() const { return *heroOrNull(); }
    GameUIController& hud() const { return *manager_->gameUIController; }
    GamePausedController& pause() const { return *manager_->gamePausedController; }
    StandSpot* spot() const { return hero().curSpot; }
    // The spot component on the named object.
    StandSpot* SpotNamed(const std::string& path) const { return Get<StandSpot>(path); }
    bool Idle() const { return !hero().isMoving && !hero().isAnimating; }
    bool AtSpot() const;
    float Heading() const { return hero().transform().eulerAngles().y; }

    bool BoolValue(const std::string& path, const std::string& key) const;
    int IntValue(const std::string& path, const std::string& key) const;
    bool ButtonInteractable(const std::string& path) const;
    // Times the audio manager's sound of that name was played since the boot.
    int SoundCount(const std::string& name) const;

    platform::Runtime& runtime() { return rt_; }
    const std::string& dataDir() const { return dataDir_.path(); }

private:
    void Boot(int width, int height);
    bool WaitForSceneWith(const std::function<bool()>& present, int frameCap, bool newScene = true);
    bool SceneMarked() const;
    void FindManager();
    Hero* heroOrNull() const;

    ScratchDataDir dataDir_;
    platform::Runtime rt_;
    platform::ScriptedInput input_;
    platform::InputRecorder recorder_;
    GameManager* manager_ = nullptr;
    TutorialManager* tutorial_ = nullptr;
};

}  // namespace hollowmere::testing
