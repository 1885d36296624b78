// Sliders dragged by a finger between stops along one local axis. Let go, a slider snaps to
// the nearer stop (a position exactly halfway goes to the lower one) and runs its chain:
// SlideSnap writes the stop's index into "value"; ScaleSlider also stretches a gauge in step
// with it, by one formula while dragged and at rest, so the gauge never jumps when let go;
// TimeSlider sets how fast a clock runs, which stands still at the stop `stopPos`, and keeps
// "isStopped" true exactly while it rests there, also at the start and after a restore. A
// slider at rest stands on the stop its "value" names, so a restored value shows at once.
// They work the shared touch scheme; a release missed while the hero was busy snaps them too.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "core/orientation.h"
#include "devices/touch_device.h"
#include "platform/math/math.h"

namespace platform {
class Transform;
}

namespace hollowmere {

// Where a released slider at x comes to rest among the ascending stops.
struct Snap {
    float position;
    int index;
};
Snap SnapToStop(const std::vector<float>& stops, float x);
// x held between the first and last stop.
float LimitToStops(const std::vector<float>& stops, float x);

class SlideSnap : public TouchDevice {
public:
    Orientation orientation = Orientation::X;
    bool isDirHorizontal = true;
    std::vector<float> clamps;  // the stops, ascending
    float moveSpeed = 1;
    std::vector<ObjectAction*> slideActions;  // run on every drag frame

    platform::Vec2 mouseOrigin{0};  // runtime
    float delta = 0;                // runtime

    void ClampPosition();
    void LimitPosition();
    void NextSlideAction();

    void OnStart() override;

protected:
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    void AfterTouch() override;
};

// The two sliders along local x that follow horizontal finger movement.
class HorizontalSlider : public TouchDevice {
public:
    float moveSpeed = 1;
    std::vector<float> clampX;  // the stops along local x, ascending

    platform::Vec2 mouseOrigin{0};  // runtime
    float deltaX = 0;               // runtime

    void ClampPosition();
    void LimitPosition();

protected:
    void TouchDown(bool hit) override;
    void DragStep() override;
    void ReleaseStep() override;
    // After each drag step, and after the snap with the stop's index.
    virtual void Dragged() {}
    virtual void Snapped(int /*index*/) {}
};

class ScaleSlider : public HorizontalSlider {
public:
    platform::Transform* scaleObject = nullptr;
    float scaleX = 1;
    float scaleYStart = 0;
    float scaleYMultiplier = 1;
    float sliderDistFromCenter = 0;  // added to x before counting it in stops from stop 0

    float clampDiff = 1;  // runtime: clampX[1] - clampX[0]

    // The gauge's y scale with the slider at local x.
    float GaugeHeight(float x) const;

    void OnStart() override;

protected:
    void Dragged() override { StretchGauge(); }
    void Snapped(int index) override;
    void AfterTouch() override;

private:
    void StretchGauge();
};

class TimeSlider : public HorizontalSlider {
public:
    platform::Transform* shortHand = nullptr;
    platform::Transform* longHand = nullptr;
    int stopPos = 0;            // the stop at which the clock stands still
    float speedMultiplier = 1;  // hand speed per unit of distance from that stop

    float curSpeed = 0;  // runtime

    // True when the slider rests on the stop `stopPos`.
    bool RestsAtStop() const;

    void OnStart() override;
    void Update() override;

protected:
    void Snapped(int index) override;
    void AfterTouch() override;

private:
    void TurnHands();
};

}  // namespace hollowmere
