// An item's 3D model as the inventory shows it: it grows in at the centre, or, when two
// items are chosen, slides left at half size while the other grows in on the right. While
// shown it turns under the player's drag, measured in screen heights so every screen turns
// it alike. A new show animation replaces one still running.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace hollowmere {

class ItemPreview : public platform::Component {
public:
    std::string itemName;  // as the inventory names it
    platform::Vec3 defaultScale{1, 1, 1};
    float rotationSpeed = 15;
    platform::Vec3 origin{0};
    float deltaX = 0;
    float deltaY = 0;

    static constexpr float kSideOffset = 0.2f;

    // Records the authored scale and hides the model.
    void Prepare();
    void ShowItem(float time);
    void ShowItemLeft(float time);
    void ShowItemRight(float time);

    void OnEnable() override;
    void Update() override;

private:
    void StartShow(platform::Routine routine);
    platform::Routine GrowRoutine(platform::Vec3 targetScale, float time);
    platform::Routine SlideLeftRoutine(float time);
    void DragStep();

    platform::RoutineId showRoutine_ = 0;
};

}  // namespace hollowmere
