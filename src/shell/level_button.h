// One level's button on the map. A press must begin on the button's collider (on a child of
// the button) and is a tap when it ends within half a second and a twentieth of the screen's
// height of where it began; a tap selects the level. Closed levels lose their collider and
// take the inactive colour, with the path leading to them; levels still to come also show
// their "coming soon" sign.
#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {
class Collider;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace hollowmere {

class MapController;

class LevelButton : public platform::Component {
public:
    MapController* mapController = nullptr;
    platform::Color baseColor{1, 1, 1, 1};
    platform::Color touchedColor{0.8f, 0.8f, 0.8f, 1};
    platform::Color inactiveColor{0.4f, 0.4f, 0.4f, 1};
    int level = 1;
    platform::Collider* buttonCollider = nullptr;
    platform::Transform* prevPath = nullptr;
    platform::SceneObject* comingSoon = nullptr;  // shown for a level whose room is not in yet

    static constexpr float kTapSeconds = 0.5f;
    static constexpr float kTapDistance = 20;  // in 1/400ths of the screen's height

    void Deactivate();
    void ShowComingSoon();
    bool isTouched() const { return isTouched_; }

    void OnFirstFrame() override;
    void Update() override;

private:
    platform::SpriteRenderer* Disc() const;
    bool PressHitsMe() const;
    void Release();
    void Tint(platform::Color color);

    platform::SpriteRenderer* spriteRenderer_ = nullptr;
    bool isTouched_ = false;
    double touchTime_ = 0;
    platform::Vec2 mouseOrigin_{0};
};

}  // namespace hollowmere
