// The built-in meshes every renderer draws from, as triangles on the CPU.
// Sizes: Box 1x1x1, Sphere diameter 1, Cylinder diameter 1 and height 2 (along y), all
// centred on the origin; Plane 10x10 at y = 0 facing +y; Quad 1x1 in z = 0 facing -z (toward
// a camera that looks along +z). Triangles wind so that cross(b - a, c - a) points out of the
// surface; in this left-handed frame that is clockwise on screen for a face seen from outside.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace platform {

enum class MeshKind { Box, Sphere, Cylinder, Plane, Quad };
REGISTER_ENUM(MeshKind, Box, Sphere, Cylinder, Plane, Quad)

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    Bounds bounds;                       // in the mesh's own space

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Built once, on first use.
const MeshData& BuiltinMesh(MeshKind kind);

}  // namespace platform
