// A material: how a surface looks, shared by reference. It is a component so scene files can
// place it on any object and renderers can point at it by id; renderers read it every frame,
// so changing `color` at run time changes every renderer that uses it from the next frame.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class Material : public Component {
public:
    Material();
    ~Material() override;

    Color color{1, 1, 1, 1};     // alpha below 1 draws the surface as transparent
    Color emission{0, 0, 0, 1};  // light of its own, added after lighting
    bool unlit = false;          // shows `color` as is, ignoring lamps

    bool transparent() const { return color.a < 0.999f; }

    // Whether a pointer still names a live material (renderers keep raw references).
    static bool IsLive(const Material* material);
};

}  // namespace platform
