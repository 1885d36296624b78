// The shared touch scheme: gate, down, up, held, then the let-go every frame.
#include "devices/touch_device.h"

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/stand_spot.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec2;

namespace {
constexpr float kUnitsPerHeight = 1200;
}

Hero* TouchDevice::hero() const { return roomController ? roomController->hero : nullptr; }

bool TouchDevice::HeroLetsTouch() const {
    const Hero* h = hero();
    return h && h->curSpot == spot && !h->isMoving && !h->isPaused && !h->isAnimating;
}

void TouchDevice::Update() {
    bool wasTouched = isTouched;
    if (HeroLetsTouch()) {
        if (!wasTouched) {
            if (Input::GetPointerDown()) TouchDown(PointerOnTouchArea());
        } else if (Input::GetPointerUp()) {
            ReleaseStep();
        } else if (Input::GetPointer()) {
            DragStep();
        }
    }
    if (isTouched && !Input::GetPointer()) LetGo();
    AfterTouch();
}

bool TouchDevice::PointerOnTouchArea() const {
    const Hero* h = hero();
    if (!h || !h->camera) return false;
    platform::RaycastHit hit;
    if (!platform::Physics::RaycastFromScreen(*h->camera, Input::pointerPosition(), hit) || !hit.collider) return false;
    const platform::Transform* parent = hit.collider->transform().parent();
    return parent && &parent->object() == &object();
}

void TouchDevice::Grab() {
    isTouched = true;
    if (Hero* h = hero()) h->touchHolder = this;
}

void TouchDevice::Ungrab() {
    isTouched = false;
    Hero* h = hero();
    if (h && h->touchHolder == this) h->touchHolder = nullptr;
}

void TouchDevice::TouchDown(bool hit) {
    if (hit) Grab();
}

Vec2 TouchDevice::ScaledMovement(Vec2 from, Vec2 to) {
    return (to - from) * kUnitsPerHeight / static_cast<float>(platform::Screen::height());
}

Vec2 TouchDevice::ScreenCentre() const {
    const Hero* h = hero();
    if (!h || !h->camera) return Vec2(0);
    platform::Vec3 p = h->camera->WorldToScreenPoint(transform().position());
    return {p.x, p.y};
}

// Without the room (its hero) or the spot it is worked from, a device never takes a touch.
REGISTER_COMPONENT(TouchDevice, RoomObject, FIELD(roomController).Required(), FIELD(spot).Required(), FIELD(isTouched));

}  // namespace hollowmere
