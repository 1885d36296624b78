// The stop sliders' shared steps (drag, limit, snap) and each slider's own work on them.
// A drag moves the slider by the finger's movement in units of 1/800 of the screen height.
#include "devices/stop_sliders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/pointer_drag.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

using platform::Input;
using platform::Vec2;

namespace {

constexpr const char* kValue = "value";
constexpr const char* kIsStopped = "isStopped";
constexpr float kDragUnitsPerHeight = 800;
constexpr float kLongHandRatio = 12;
constexpr float kOnStop = 1e-4f;  // a pose written by a restore counts as resting on its stop

// A slider at rest stands on the stop its "value" names: a restored value brings it there.
bool FollowValue(const std::map<std::string, int>& values, const std::vector<float>& stops, float& x) {
    auto it = values.find(kValue);
    if (it == values.end() || it->second < 0 || static_cast<size_t>(it->second) >= stops.size()) return false;
    const float stop = stops[static_cast<size_t>(it->second)];
    if (std::abs(x - stop) < kOnStop) return false;
    x = stop;
    return true;
}

// One frame of finger movement along one screen axis, in drag units, as a slide distance.
float DragDistance(Vec2& origin, bool horizontal, float moveSpeed) {
    Vec2 pointer = Input::pointerPosition();
    Vec2 moved = pointer - origin;
    origin = pointer;
    float d = (horizontal ? moved.x : moved.y) * kDragUnitsPerHeight / static_cast<float>(platform::Screen::height());
    return d * kNominalDragFrame * moveSpeed;
}

}  // namespace

Snap SnapToStop(const std::vector<float>& stops, float x) {
    const int count = static_cast<int>(stops.size());
    if (count < 2) return {x, count - 1};
    for (int i = 0; i + 1 < count; ++i) {
        const float lower = stops[static_cast<size_t>(i)];
        const float upper = stops[static_cast<size_t>(i) + 1];
        if (x < upper) return x > lower + (upper - lower) * 0.5f ? Snap{upper, i + 1} : Snap{lower, i};
    }
    return {x, count - 1};
}

float LimitToStops(const std::vector<float>& stops, float x) {
    if (stops.empty()) return x;
    if (x < stops.front()) return stops.front();
    if (x > stops.back()) return stops.back();
    return x;
}

// --- SlideSnap ---

void SlideSnap::OnStart() { isTouched = false; }

void SlideSnap::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
}

void SlideSnap::DragStep() {
    delta = DragDistance(mouseOrigin, isDirHorizontal, moveSpeed);
    AxisCoordinate(transform().localPosition, orientation) += delta;
    LimitPosition();
}

void SlideSnap::LimitPosition() {
    float& x = AxisCoordinate(transform().localPosition, orientation);
    x = LimitToStops(clamps, x);
    NextSlideAction();
}

void SlideSnap::NextSlideAction() {
    for (size_t i = 0; i < slideActions.size(); ++i) slideActions[i]->Execute();
}

void SlideSnap::ReleaseStep() {
    Ungrab();
    ClampPosition();
    NextAction();
}

void SlideSnap::ClampPosition() {
    float& x = AxisCoordinate(transform().localPosition, orientation);
    Snap snap = SnapToStop(clamps, x);
    x = snap.position;
    intValues[kValue] = snap.index;
}

void SlideSnap::AfterTouch() {
    if (!isTouched) FollowValue(intValues, clamps, AxisCoordinate(transform().localPosition, orientation));
}

// --- the horizontal sliders ---

void HorizontalSlider::TouchDown(bool hit) {
    if (hit) Grab();
    mouseOrigin = Input::pointerPosition();
}

void HorizontalSlider::DragStep() {
    deltaX = DragDistance(mouseOrigin, true, moveSpeed);
    transform().localPosition.x += deltaX;
    LimitPosition();
    Dragged();
}

void HorizontalSlider::LimitPosition() {
    transform().localPosition.x = LimitToStops(clampX, transform().localPosition.x);
}

void HorizontalSlider::ReleaseStep() {
    Ungrab();
    ClampPosition();
    NextAction();
}

void HorizontalSlider::ClampPosition() {
    Snap snap = SnapToStop(clampX, transform().localPosition.x);
    transform().localPosition.x = snap.position;
    Snapped(snap.index);
}

// --- ScaleSlider ---

void ScaleSlider::OnStart() {
    isTouched = false;
    intValues.emplace(kValue, 0);
    clampDiff = clampX.size() >= 2 ? clampX[1] - clampX[0] : 1;
}

void ScaleSlider::Snapped(int index) {
    StretchGauge();
    intValues[kValue] = index;
}

void ScaleSlider::AfterTouch() {
    if (!isTouched && FollowValue(intValues, clampX, transform().localPosition.x)) StretchGauge();
}

// The slider's place counted in stops from stop 0 (with sliderDistFromCenter taking stop 0 to
// zero), on from the height at stop 0: at stop a this is (scaleYStart + a) × scaleYMultiplier.
float ScaleSlider::GaugeHeight(float x) const {
    const float stops = clampDiff != 0 ? (x + sliderDistFromCenter) / clampDiff : 0;
    return (scaleYStart + stops) * scaleYMultiplier;
}

void ScaleSlider::StretchGauge() {
    if (scaleObject) scaleObject->localScale = platform::Vec3(scaleX, GaugeHeight(transform().localPosition.x), 1);
}

// --- TimeSlider ---

void TimeSlider::OnStart() {
    isTouched = false;
    boolValues.emplace(kIsStopped, false);
    boolValues[kIsStopped] = RestsAtStop();
}

bool TimeSlider::RestsAtStop() const {
    if (stopPos < 0 || static_cast<size_t>(stopPos) >= clampX.size()) return false;
    return std::abs(transform().localPosition.x - clampX[static_cast<size_t>(stopPos)]) < kOnStop;
}

// The clock runs before the touch scheme, also while the player is elsewhere.
void TimeSlider::Update() {
    TurnHands();
    TouchDevice::Update();
}

void TimeSlider::TurnHands() {
    if (clampX.empty()) return;
    const size_t stop = static_cast<size_t>(std::clamp(stopPos, 0, static_cast<int>(clampX.size()) - 1));
    curSpeed = speedMultiplier * std::abs(transform().localPosition.x - clampX[stop]);
    const float turn = curSpeed * platform::Time::deltaTime();
    if (shortHand) shortHand->Rotate(platform::Vec3(0, 0, -turn));
    if (longHand) longHand->Rotate(platform::Vec3(0, 0, -kLongHandRatio * turn));
}

void TimeSlider::Snapped(int /*index*/) { boolValues[kIsStopped] = RestsAtStop(); }

// At rest, "isStopped" follows the pose, so a slider that a restore put back on its stop reads
// as stopped.
void TimeSlider::AfterTouch() {
    if (!isTouched) boolValues[kIsStopped] = RestsAtStop();
}

REGISTER_COMPONENT(SlideSnap, TouchDevice, FIELD(orientation), FIELD(isDirHorizontal), FIELD(clamps),
                   FIELD(mouseOrigin), FIELD(delta), FIELD(moveSpeed), FIELD(slideActions).Required());
REGISTER_COMPONENT(HorizontalSlider, TouchDevice, FIELD(mouseOrigin), FIELD(deltaX), FIELD(moveSpeed), FIELD(clampX));
REGISTER_COMPONENT(ScaleSlider, HorizontalSlider, FIELD(scaleObject), FIELD(scaleX), FIELD(scaleYStart),
                   FIELD(scaleYMultiplier), FIELD(sliderDistFromCenter), FIELD(clampDiff));
REGISTER_COMPONENT(TimeSlider, HorizontalSlider, FIELD(shortHand), FIELD(longHand), FIELD(stopPos), FIELD(curSpeed),
                   FIELD(speedMultiplier));

}  // namespace hollowmere
