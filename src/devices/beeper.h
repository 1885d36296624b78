// A signal light that blinks a repeating pattern: groups of flashes, each group in its own
// colour, a short dark gap between flashes and a long pause after each group. The pattern is
// read off the clock from the moment the light is shown, so it keeps its beat over any number
// of rounds and starts from the first group again whenever it is shown anew. A tap runs its chain.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}

namespace hollowmere {

struct BeepColorCountStruct {
    platform::Color color{1, 1, 1, 1};
    int count = 0;
};
REGISTER_RECORD(BeepColorCountStruct, FIELD(color), FIELD(count))

class Beeper : public RoomObject {
public:
    float shortDelay = 0.3f;    // dark between flashes of a group
    float longDelay = 1.5f;     // pause after a group
    float beepLifetime = 0.3f;  // one flash
    std::vector<BeepColorCountStruct> beepColorCounts;
    platform::SceneObject* beep = nullptr;  // the light, carrying a sprite display

    platform::SpriteRenderer* spriteRenderer = nullptr;  // runtime

    // What the light shows at `seconds` into the pattern: lit or dark, and the group's colour.
    struct Frame {
        bool lit = false;
        size_t group = 0;
    };
    Frame FrameAt(double seconds) const;
    double Period() const;

    void OnEnable() override;
    void Update() override;

private:
    void Show(const Frame& frame);
    double start_ = 0;
    bool started_ = false;
};

}  // namespace hollowmere
