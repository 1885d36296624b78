// The glide: each frame the piece closes the growing fraction t of its remaining distance,
// so it ends well before the nominal time. The piece lands exactly on its position before
// the chain runs, and the routine does nothing after the chain, so a chain that moves the
// same control again starts a glide that nothing from the old one disturbs.
#include "devices/slider_control.h"

#include <algorithm>

#include "core/hero.h"
#include "core/room_controller.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace hollowmere {

namespace {
constexpr const char* kValue = "value";
constexpr float kMinThreshold = 0.01f;
constexpr float kThresholdShare = 0.1f;
}  // namespace

bool SliderControl::MoveSlider(int slider) {
    if (isAnimating || positions.empty() || slider < 0 || static_cast<size_t>(slider) >= sliders.size()) return false;
    RoomObject& piece = *sliders[static_cast<size_t>(slider)];
    auto it = piece.intValues.find(kValue);
    if (it == piece.intValues.end()) return false;
    const int count = static_cast<int>(positions.size());
    const int cur = ((it->second % count) + count) % count;
    const int next = (cur + 1) % count;
    for (size_t i = 0; i < sliders.size(); ++i) {
        if (static_cast<int>(i) == slider) continue;
        auto other = sliders[i]->intValues.find(kValue);
        if (other != sliders[i]->intValues.end() && other->second == next) return false;
    }
    StopRoutine(glide_);
    glide_ = StartRoutine(Glide(slider, cur, next));
    return true;
}

void SliderControl::OnDisable() {
    isAnimating = false;
    glide_ = 0;
}

platform::Routine SliderControl::Glide(int slider, int cur, int next) {
    if (roomController && roomController->hero) roomController->hero->SetIsAnimating(true);
    isAnimating = true;
    RoomObject& piece = *sliders[static_cast<size_t>(slider)];
    platform::Transform& t = piece.transform();
    const platform::Vec3 target = positions[static_cast<size_t>(next)];
    const float threshold =
        std::max(kMinThreshold, kThresholdShare * glm::distance(positions[static_cast<size_t>(cur)], target));
    const float duration = time > 0 ? time : 1;
    float step = 0;
    while (true) {
        t.localPosition += std::clamp(step, 0.0f, 1.0f) * (target - t.localPosition);
        if (glm::distance(t.localPosition, target) <= threshold) break;
        co_await platform::NextFrame{};
        step += platform::Time::deltaTime() / duration;
        if (step >= 1) break;
    }
    t.localPosition = target;
    piece.intValues[kValue] = next;
    isAnimating = false;
    glide_ = 0;
    NextAction();
}

void MoveSliderControl::DoAction() { sliderControl->MoveSlider(slider); }

REGISTER_COMPONENT(SliderControl, RoomObject, FIELD(sliders).Required(), FIELD(positions), FIELD(time),
                   FIELD(isAnimating));
REGISTER_COMPONENT(MoveSliderControl, ObjectAction, FIELD(sliderControl).Required(), FIELD(slider));

}  // namespace hollowmere
