// Buttons of the room. `PressableButton` is tapped and toggles in and out (bool "isPressed").
// The push buttons are pressed at their spot (see push_button.h): `ObjectButton` just runs
// its chain, `ObjectButtonSpriteCounter` lights one more of a row of marks a press and then
// starts again, `ObjectSpriteButton` shows the next picture of a shared list a press.
// The counter and the picture button show a restored "value" once the room is restored.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "devices/push_button.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class StandSpot;

class PressableButton : public RoomObject {
public:
    StandSpot* spot = nullptr;  // level: where it is pressed from (the tap decides, not the button)
    float time = 0;             // seconds of the move; under 0.5 means 5
    platform::Vec3 unpressedPos{0};
    platform::Vec3 pressedPos{0};
    bool isAnimating = false;  // runtime: the move is still far from its target
    bool isPressed = false;    // runtime: the toggle

    void OnStart() override;
    void OnClicked() override;
    void PressButton(float seconds);

private:
    platform::Routine PressRoutine(float seconds);
    platform::RoutineId move_ = 0;
};

class ObjectButton : public PushButton {};

class ObjectButtonSpriteCounter : public PushButton {
public:
    std::vector<platform::SceneObject*> spriteObjects;  // the marks, in order

    void OnStart() override;
    void AfterLoad() override;
    // Shows the first `value` marks and hides the rest.
    void UpdateSprites(int value);

protected:
    void PressedStep() override;
};

// The pictures several buttons step through.
class ObjectSpriteResource : public platform::Component {
public:
    std::vector<platform::SpriteRef> sprites;
};

class ObjectSpriteButton : public PushButton {
public:
    ObjectSpriteResource* objectSpriteResource = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;

    void OnStart() override;
    void AfterLoad() override;

protected:
    void PressedStep() override;

private:
    void ShowValue();
};

}  // namespace hollowmere
