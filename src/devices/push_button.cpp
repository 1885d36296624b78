// Press, release, or a press that never completes.
#include "devices/push_button.h"

#include "core/sound_effects.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

void PushButton::OnStart() {
    transform().localPosition = unpressedPos;
    isTouched = false;
}

void PushButton::TouchDown(bool hit) {
    if (!hit) return;
    PlaySoundEffect("MetalClick");
    Grab();
    transform().localPosition = pressedPos;
}

// The button is let go and back up before any step runs, and `PressedStep` comes before the chain,
// so the chain's actions find the value this press has already changed.
void PushButton::ReleaseStep() {
    Ungrab();
    transform().localPosition = unpressedPos;
    PressedStep();
    NextAction();
}

// Neither `PressedStep` nor the chain runs here.
void PushButton::LetGo() {
    Ungrab();
    transform().localPosition = unpressedPos;
}

REGISTER_COMPONENT(PushButton, TouchDevice, FIELD(unpressedPos), FIELD(pressedPos));

}  // namespace hollowmere
