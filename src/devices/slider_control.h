// A circular track of positions shared by several sliding pieces: asked to, the control moves
// one piece on to the next position if no other piece stands there, in an eased glide that
// blocks the player. A piece's int "value" is the index of the position it occupies and is
// written when the glide ends; then the control's chain runs, which must release the hero.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/math/math.h"
#include "platform/scene/routine.h"

namespace hollowmere {

class SliderControl : public RoomObject {
public:
    std::vector<RoomObject*> sliders;
    std::vector<platform::Vec3> positions;  // local positions of the track, in order
    float time = 1;                          // nominal length of one glide, seconds
    bool isAnimating = false;                // runtime: a glide is running

    // Advances piece `slider` by one position; false when a glide runs or the way is blocked.
    bool MoveSlider(int slider);

    void OnClicked() override {}
    void OnDisable() override;

protected:
    // The control keeps no values of its own.
    void BuildValueMaps() override {}

private:
    platform::Routine Glide(int slider, int cur, int next);
    platform::RoutineId glide_ = 0;
};

class MoveSliderControl : public ObjectAction {
public:
    SliderControl* sliderControl = nullptr;
    int slider = 0;

protected:
    // The control's chain follows the glide; this action runs none of its own.
    void DoAction() override;
};

}  // namespace hollowmere
