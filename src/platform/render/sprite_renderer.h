// Shows a sprite on a flat quad in the world: in the object's local x-y plane, facing -z
// (toward a camera looking along +z), sized by the picture's pixels over pixelsPerUnit and
// placed by its pivot. Sprites are always drawn in the transparent pass, tinted by `color`.
#pragma once

#include <array>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/scene/component.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};

    ~SpriteRenderer() override;
    void OnCreate() override;

    // The quad's corners in world space: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec3, 4> WorldCorners() const;
    Bounds WorldBounds() const;

    static const std::vector<SpriteRenderer*>& All();
};

}  // namespace platform
