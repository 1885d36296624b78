// Built-in mesh geometry; see mesh.h. Triangles go through AddTriangle, which turns any
// triangle whose winding disagrees with its vertex normals, so generators need not care.
#include "platform/render/mesh.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

// Generates the built-in shapes as indexed triangles. Each Make function feeds vertices and faces
// to a Builder of its own, which settles winding, drops empty triangles and, in Finish, measures
// the bounds and moves the mesh out, ending that Builder's use. Places where normals or texture
// coordinates differ get separate vertices, so the cylinder's caps do not share the rim of its
// side.
constexpr float kPi = 3.14159265358979f;
constexpr int kRoundSegments = 32;
constexpr int kSphereStacks = 16;

class Builder {
public:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh_.vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh_.vertices;
        Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The cross product is twice the triangle's area long, and this compares its square. It
        // comes before the winding test because a face near zero has no direction to judge.
        if (glm::dot(face, face) < 1e-12f) return;  // degenerate (sphere poles)
        Vec3 normal = v[a].normal + v[b].normal + v[c].normal;
        // For MakePlane, face is (0, -100, 0) and the summed normal (0, 3, 0); the dot is -300, so
        // b and c trade places and the triangle faces up.
        if (glm::dot(face, normal) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    // A flat rectangle centred at `center`; right and up are full edge vectors and say how
    // the picture lies on it (v = 0 along the top edge, as textures are stored).
    void AddFace(Vec3 center, Vec3 right, Vec3 up, Vec3 n) {
        std::uint32_t a = AddVertex(center - right * 0.5f - up * 0.5f, n, {0, 1});
        std::uint32_t b = AddVertex(center + right * 0.5f - up * 0.5f, n, {1, 1});
        std::uint32_t c = AddVertex(center + right * 0.5f + up * 0.5f, n, {1, 0});
        std::uint32_t d = AddVertex(center - right * 0.5f + up * 0.5f, n, {0, 0});
        AddQuad(a, b, c, d);
    }
    MeshData Finish() {
        // The start values lie far outside the shapes built here, so the first vertex replaces
        // both.
        Vec3 lo(1e30f), hi(-1e30f);
        for (const MeshVertex& v : mesh_.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        mesh_.bounds = Bounds::FromMinMax(lo, hi);
        return std::move(mesh_);
    }

private:
    MeshData mesh_;
};

MeshData MakeBox() {
    Builder b;
    const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Each face has four vertices of its own, 24 in all, because a corner shared by three faces
    // would need three normals.
    b.AddFace(x * 0.5f, z, y, x);
    b.AddFace(-x * 0.5f, -z, y, -x);
    b.AddFace(y * 0.5f, x, z, y);
    b.AddFace(-y * 0.5f, x, -z, -y);
    b.AddFace(z * 0.5f, -x, y, z);
    b.AddFace(-z * 0.5f, x, y, -z);
    return b.Finish();
}

MeshData MakeSphere() {
    Builder b;
    for (int i = 0; i <= kSphereStacks; ++i) {
        float theta = kPi * static_cast<float>(i) / kSphereStacks;
        // The last column repeats the first one's positions with u = 1; reusing the first would
        // run the whole picture backwards across the final segment.
        for (int j = 0; j <= kRoundSegments; ++j) {
            float phi = 2 * kPi * static_cast<float>(j) / kRoundSegments;
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            b.AddVertex(n * 0.5f, n, {static_cast<float>(j) / kRoundSegments, static_cast<float>(i) / kSphereStacks});
        }
    }
    // Vertex (i, j) sits at i * 33 + j. In the first and last bands one triangle of each quad has
    // two corners at a pole and is dropped, leaving 1024 - 64 = 960.
    const std::uint32_t row = kRoundSegments + 1;
    for (std::uint32_t i = 0; i < kSphereStacks; ++i)
        for (std::uint32_t j = 0; j < kRoundSegments; ++j)
            b.AddQuad(i * row + j, (i + 1) * row + j, (i + 1) * row + j + 1, i * row + j + 1);
    return b.Finish();
}

void AddCylinderCap(Builder& b, float y) {
    Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    std::uint32_t centre = b.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j <= kRoundSegments; ++j) {
        float phi = 2 * kPi * static_cast<float>(j) / kRoundSegments;
        float c = std::cos(phi), s = std::sin(phi);
        std::uint32_t v = b.AddVertex({c * 0.5f, y, s * 0.5f}, n, {0.5f + c * 0.5f, 0.5f - s * 0.5f});
        if (j > 0) b.AddTriangle(centre, v - 1, v);
    }
}

MeshData MakeCylinder() {
    Builder b;
    for (int j = 0; j <= kRoundSegments; ++j) {
        float phi = 2 * kPi * static_cast<float>(j) / kRoundSegments;
        Vec3 n{std::cos(phi), 0, std::sin(phi)};
        float u = static_cast<float>(j) / kRoundSegments;
        std::uint32_t top = b.AddVertex(n * 0.5f + Vec3(0, 1, 0), n, {u, 0});
        std::uint32_t bottom = b.AddVertex(n * 0.5f - Vec3(0, 1, 0), n, {u, 1});
        // Each step adds top, then bottom, so the previous pair lies two back: at j = 1 this is
        // quad (1, 3, 2, 0).
        if (j > 0) b.AddQuad(bottom - 2, bottom, top, top - 2);
    }
    AddCylinderCap(b, 1);
    AddCylinderCap(b, -1);
    return b.Finish();
}

MeshData MakePlane() {
    Builder b;
    b.AddFace({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
    return b.Finish();
}

MeshData MakeQuad() {
    Builder b;
    b.AddFace({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return b.Finish();
}

}  // namespace

const MeshData& BuiltinMesh(MeshKind kind) {
    // The order must match MeshKind, whose value is the index; at() throws for a value past the
    // end.
    static const std::array<MeshData, 5> meshes{MakeBox(), MakeSphere(), MakeCylinder(), MakePlane(), MakeQuad()};
    return meshes.at(static_cast<size_t>(kind));
}

}  // namespace platform
