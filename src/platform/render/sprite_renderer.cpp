// Sprite renderers and their roster; see sprite_renderer.h.
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
std::vector<SpriteRenderer*>& Roster() {
    static std::vector<SpriteRenderer*> roster;
    return roster;
}
}  // namespace

SpriteRenderer::~SpriteRenderer() {
    // Removal keeps the others in creation order, and does nothing for a renderer that never
    // reached OnCreate. The roster holds plain pointers, so one left behind would dangle.
    auto& r = Roster();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void SpriteRenderer::OnCreate() { Roster().push_back(this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Roster(); }

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
    Vec2 size = sprite ? sprite->size() : Vec2(0);
    Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    // A 2 x 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1, so the pivot
    // lands on the object's origin.
    Vec2 lo = -pivot * size, hi = (Vec2(1) - pivot) * size;
    const Transform& t = transform();
    // This order must match kQuadUvs and the 0, 1, 2, 0, 2, 3 triangles of AddQuad.
    return {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({hi.x, lo.y, 0}), t.TransformPoint({hi.x, hi.y, 0}),
            t.TransformPoint({lo.x, hi.y, 0})};
}

Bounds SpriteRenderer::WorldBounds() const {
    auto corners = WorldCorners();
    Bounds b{corners[0], Vec3(0)};
    for (const Vec3& c : corners) b.Encapsulate(c);
    return b;
}

REGISTER_COMPONENT(SpriteRenderer, Component, FIELD(sprite), FIELD(color));

}  // namespace platform
