// The touch scheme every finger-worked device shares (wheels, dials, levers, push buttons,
// sprite buttons, sliders, jigsaw pieces...). A device polls the pointer itself each frame
// while the hero stands at its spot; the hero's own tap handling never reaches it.
//
// One frame, decided on the state at the frame's start (so the frame of the touch-down runs
// no drag step, and a device that lets go this frame is not grabbed again in it):
//   gate    the hero stands at `spot` and is neither moving, paused nor animating;
//   down    not touched, the pointer goes down: TouchDown(hit), where hit says the hero
//           camera's ray met a collider on a direct child of this object;
//   up      touched, the pointer comes up: ReleaseStep();
//   held    touched, the pointer is held: DragStep();
//   let go  after that, every frame and whatever the hero does: touched while the pointer is
//           not held ends the touch through LetGo() (by default the release step), so a
//           release missed behind a panel or a walk never leaves a stale touch behind.
// While touched the device holds the hero's touch (Hero::touchHolder): the view does not turn.
//
// A tap (down and up on the device with the finger all but still) moves a dragged device
// hardly at all, so the scheme answers it: a click and a short rattle about TapRattleAxis(),
// after which the device stands exactly as it did. Buttons and other tapped devices answer
// in their own way and return no axis.
//
// A new device derives from TouchDevice, overrides OnTouchDown/DragStep/ReleaseStep (and
// LetGo when a missed release must cancel rather than complete, as a button does), and
// registers its fields after TouchDevice's: REGISTER_COMPONENT(MyDevice, TouchDevice, ...).
#pragma once

#include <optional>

#include "core/interactable.h"
#include "platform/math/math.h"

namespace hollowmere {

class Hero;
class StandSpot;

class TouchDevice : public RoomObject {
public:
    StandSpot* spot = nullptr;  // level: where the hero stands to work the device
    bool isTouched = false;     // runtime: a touch on this device is in progress

    // Taps go nowhere: the device reads the pointer itself.
    void OnClicked() override {}
    void Update() override;
    // A device switched off mid-rattle is left standing as its own state poses it.
    void OnDisable() override;

    // The hero's touch test for this device: at its spot and free to act.
    bool HeroLetsTouch() const;
    // A tap's rattle is under way.
    bool isRattling() const { return rattleTime_ >= 0; }

protected:
    Hero* hero() const;
    // The ray from the hero's camera through the pointer meets a collider whose object's
    // parent is this device's object.
    bool PointerOnTouchArea() const;
    // Takes the touch (isTouched, and the hero's view stays still) or gives it back.
    void Grab();
    void Ungrab();

    // Down frame: `hit` says whether the touch landed on the device. The default takes the
    // touch on a hit; devices that record an origin or a centre do so whether or not it hit.
    virtual void TouchDown(bool hit);
    virtual void DragStep() {}
    // Pointer up while the hero lets the device be worked. The default just lets go.
    virtual void ReleaseStep() { Ungrab(); }
    // The pointer is no longer held but no release step ran (the hero was blocked).
    virtual void LetGo() { ReleaseStep(); }
    // Runs every frame after the scheme, also when the gate is shut.
    virtual void AfterTouch() {}
    // The local axis a tap rattles the device about; none for devices that answer taps
    // themselves. The default suits anything turned or slid by the finger.
    virtual std::optional<platform::Vec3> TapRattleAxis() const { return platform::Vec3(0, 1, 0); }

    // Pointer movement in units of 1/1200 of the screen height, so gains do not depend on the
    // resolution.
    static platform::Vec2 ScaledMovement(platform::Vec2 from, platform::Vec2 to);
    // Where this device's own position shows on the screen through the hero's camera.
    platform::Vec2 ScreenCentre() const;

private:
    void StartRattle();
    void StepRattle();
    void StopRattle();

    platform::Vec2 downAt_{0};          // where the touch went down
    float travel_ = 0;                  // farthest the finger got from there, scaled units
    float rattleTime_ = -1;             // seconds into the rattle; < 0: none
    platform::Quat rattleBase_{1, 0, 0, 0};  // the pose the rattle returns to
};

}  // namespace hollowmere
