// The player's camera rig. It belongs to one stand spot at a time: a short touch on the room
// taps whatever lies under the finger, a longer slide turns the view within the spot's range,
// and actions walk it between spots or make it look at a detail. While any of `isMoving`,
// `isPaused` or `isAnimating` is set, the room ignores the player's touches.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace hollowmere {

class ObjectAction;
class RoomController;
class RoomHost;
class ScreenshotHandler;
class StandSpot;

class Hero : public platform::Component {
public:
    static constexpr float kDefaultTime = 10;

    RoomController* roomController = nullptr;  // runtime
    platform::Camera* camera = nullptr;        // the child camera of the template
    ScreenshotHandler* screenshotHandler = nullptr;  // takes the photos of the room
    StandSpot* curSpot = nullptr;              // runtime; a move switches it at once
    float rotationSpeed = 5;
    float halfForbiddenAngle = 0;  // runtime, recomputed by every ClampRotation

    bool isMoving = false;     // a look or move has not reached its target yet
    bool isPaused = false;     // a panel covers the room
    bool isAnimating = false;  // a scripted sequence or a scene transition runs

    // Runtime: the device that took the current touch (see devices/touch_device.h), or null.
    // While one holds it, a drag works the device and does not turn the view.
    const platform::Component* touchHolder = nullptr;

    // Stands at the room's starting spot, blocked until the scene's fade-in releases it.
    virtual void Prepare(RoomController* room);
    // These two also switch the heads-up buttons; SetIsAnimating(false) plays "Off".
    virtual void SetIsAnimating(bool animating);
    virtual void SetIsMoving(bool moving);

    // Instant jumps: stop any walk or look, change no flag.
    void LookOnly(platform::Vec3 targetPosition, platform::Quat targetRotation);
    void LookBack();

    // Eased look; the follow-up action's chain runs on arrival.
    void Look(platform::Vec3 targetPosition, platform::Quat targetRotation, ObjectAction* followUp = nullptr,
              float time = kDefaultTime);
    // Eased walk to a spot, optionally through intermediate placements.
    void Move(StandSpot* newSpot, ObjectAction* followUp = nullptr, float time = kDefaultTime);
    void Move(StandSpot* newSpot, float time) { Move(newSpot, nullptr, time); }
    void Move(StandSpot* newSpot, const std::vector<platform::Transform*>& extraPoints,
              ObjectAction* followUp = nullptr, float time = kDefaultTime);
    void Move(StandSpot* newSpot, const std::vector<platform::Transform*>& extraPoints, float time) {
        Move(newSpot, extraPoints, nullptr, time);
    }

    // Keeps the heading inside the current spot's allowed range.
    void ClampRotation();

    void Update() override;

protected:
    // The touch scheme, run only when the gate lets the touch through.
    bool TouchGateOpen() const;
    void TouchDown();
    void TouchUp();
    void TouchHeld();
    void Tap();
    void DragStep();
    void SetHeading(float degrees);

    RoomHost* host() const;
    void SetHudRotatable(bool dragging);

    bool isTouched = false;
    platform::Vec2 mouseOrigin{0};
    platform::Vec2 dragOrigin{0};
    float distance = 0;
    float deltaX = 0;
    bool isDrag = false;

private:
    platform::Routine LookRoutine(platform::Vec3 target, platform::Quat rotation, ObjectAction* followUp,
                                  float time);
    // A plain move is a path move with no intermediate placements.
    platform::Routine MoveRoutine(StandSpot* newSpot, std::vector<platform::Transform*> extraPoints,
                                  ObjectAction* followUp, float time);
    void Arrive(ObjectAction* followUp);
};

}  // namespace hollowmere
