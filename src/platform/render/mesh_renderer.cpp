// Mesh renderers and their roster; see mesh_renderer.h.
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
// Keeps one list of the mesh renderers that have been through OnCreate, which the destructor takes
// them out of again, and computes the world box of a renderer's mesh from its transform.
std::vector<MeshRenderer*>& Roster() {
    static std::vector<MeshRenderer*> roster;
    return roster;
}
}  // namespace

MeshRenderer::~MeshRenderer() {
    auto& r = Roster();
    // Matches by address, so a renderer whose OnCreate never ran is simply not found and the list
    // stays as it was.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void MeshRenderer::OnCreate() { Roster().push_back(this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Roster(); }

const Material* MeshRenderer::liveMaterial() const { return Material::IsLive(material) ? material : nullptr; }

Bounds MeshRenderer::WorldBounds() const {
    return TransformBounds(BuiltinMesh(mesh).bounds, transform().localToWorld());
}

Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld) {
    Vec3 lo = local.min(), hi = local.max();
    Vec3 first = Vec3(localToWorld * Vec4(lo, 1));
    // Starts as a box of no size at a real corner; starting at the origin would stretch every box
    // to take in (0, 0, 0).
    Bounds world{first, Vec3(0)};
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 (binary 101) gives hi.x, lo.y, hi.z. Corner 0 is
        // already in the box.
        Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        world.Encapsulate(Vec3(localToWorld * Vec4(corner, 1)));
    }
    return world;
}

REGISTER_COMPONENT(MeshRenderer, Component, FIELD(mesh), FIELD(material));

}  // namespace platform
