// Small self-running pieces of a room: `MaterialChanger` fades a shared surface colour through
// a list forever, `SelfDeactivator` hides an object fallen below a height, and
// `ColliderDetector` runs its chain when a loose ("Uninteractable") object enters its zone.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "platform/math/math.h"

namespace platform {
class Material;
}

namespace hollowmere {

class MaterialChanger : public platform::Component {
public:
    platform::Material* material = nullptr;
    std::vector<platform::Color> colors;
    float time = 1;  // seconds of one fade

    int curColor = 0;  // runtime: the colour the fade starts from
    float curR = 0, curG = 0, curB = 0;
    float rRange = 0, gRange = 0, bRange = 0;

    void OnFirstFrame() override;
    void OnEnable() override;
    void Setup();
    // Moves the start colour on without touching the fade under way.
    void NextColor();

private:
    platform::Routine Fade();
    bool started_ = false;
};

class SelfDeactivator : public platform::Component {
public:
    float minY = 0;  // world height below which the object is hidden

    void Update() override;
};

class ColliderDetector : public RoomObject {
public:
    static constexpr const char* kLooseTag = "Uninteractable";

    void OnClicked() override {}
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace hollowmere
