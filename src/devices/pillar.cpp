// The pillar keeps its own Euler angles and writes them back whole, so its angle on the axis
// never passes through a read-back.
#include "devices/pillar.h"

#include "core/pointer_drag.h"
#include "devices/field_checks.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;

namespace {
// Pixels are scaled so that a drag as long as the screen is high counts as 800 units: at a height
// of 1600 each pixel counts 0.5, at 400 it counts 2.
constexpr float kDragUnitsPerHeight = 800;
}

void Pillar::OnStart() {
    isTouched = false;
    rotation = transform().localEulerAngles();
    // Worked out once here, so a later change of `isFlipped` does not turn the drag around.
    flip = isFlipped ? -1 : 1;
}

void Pillar::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
}

void Pillar::DragStep() {
    platform::Vec2 pointer = Input::pointerPosition();
    delta = isRotateDirHorizontal ? pointer.x - mouseOrigin.x : pointer.y - mouseOrigin.y;
    // Moving the origin up to the pointer makes the next `delta` one step's movement; otherwise
    // the whole drag would be added again at each step.
    mouseOrigin = pointer;
    const float gain = rotationSpeed * kDragUnitsPerHeight / static_cast<float>(platform::Screen::height());
    AxisCoordinate(rotation, orientation) += delta * static_cast<float>(flip) * kNominalDragFrame * gain;
    transform().SetLocalEulerAngles(rotation);
}

REGISTER_COMPONENT(Pillar, TouchDevice, FIELD(orientation), FIELD(isRotateDirHorizontal), FIELD(isFlipped),
                   FIELD(mouseOrigin), FIELD(delta), FIELD(rotationSpeed), FIELD(rotation),
                   FIELD(flip).Check(PlusOrMinusOne));

}  // namespace hollowmere
