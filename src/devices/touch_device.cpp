// The shared touch scheme: gate, down, up, held, then the let-go every frame.
#include "devices/touch_device.h"

#include <algorithm>
#include <cmath>

#include "core/hero.h"
#include "core/room_controller.h"
#include "core/sound_effects.h"
#include "core/stand_spot.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec2;

namespace {
constexpr float kUnitsPerHeight = 1200;
// A touch whose finger never got farther than this from where it went down is a tap
// (in 1/1200 of the screen height: about a fingertip's wobble).
constexpr float kTapTravel = 18;
// The rattle: a few degrees each way, dying out over a quarter of a second.
constexpr float kRattleDegrees = 3.5f;
constexpr float kRattleHertz = 14;
constexpr float kRattleSeconds = 0.25f;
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
            if (Input::GetPointerDown()) {
                StopRattle();  // the device poses itself from its own state again
                downAt_ = Input::pointerPosition();
                travel_ = 0;
                TouchDown(PointerOnTouchArea());
            }
        } else if (Input::GetPointerUp()) {
            bool tap = travel_ <= kTapTravel && glm::length(ScaledMovement(downAt_, Input::pointerPosition())) <= kTapTravel;
            ReleaseStep();
            if (tap && TapRattleAxis()) {
                PlaySoundEffect("MetalClick");
                StartRattle();
            }
        } else if (Input::GetPointer()) {
            travel_ = std::max(travel_, glm::length(ScaledMovement(downAt_, Input::pointerPosition())));
            DragStep();
        }
    }
    if (isTouched && !Input::GetPointer()) LetGo();
    StepRattle();
    AfterTouch();
}

void TouchDevice::OnDisable() { StopRattle(); }

// The rattle turns the device's object about its axis on top of the pose the device gave it.
void TouchDevice::StartRattle() {
    rattleBase_ = transform().localRotation;
    rattleTime_ = 0;
}

// It starts from the rest pose (the frame of the tap shows the device where the tap left it).
void TouchDevice::StepRattle() {
    if (!isRattling()) return;
    if (rattleTime_ >= kRattleSeconds) {
        StopRattle();
        return;
    }
    float fade = 1 - rattleTime_ / kRattleSeconds;
    float degrees = kRattleDegrees * fade * std::sin(glm::two_pi<float>() * kRattleHertz * rattleTime_);
    transform().localRotation = rattleBase_ * glm::angleAxis(glm::radians(degrees), *TapRattleAxis());
    rattleTime_ += platform::Time::deltaTime();
}

void TouchDevice::StopRattle() {
    if (!isRattling()) return;
    rattleTime_ = -1;
    transform().localRotation = rattleBase_;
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
