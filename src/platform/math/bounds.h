// An axis-aligned box in world space, kept as centre and full size.
// Size is the whole edge length (not the half extents); a point on a face counts as inside.
#pragma once

#include <glm/common.hpp>

#include "platform/math/math.h"

namespace platform {

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }

    bool Contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        Vec3 d = glm::abs(center - other.center), reach = extents() + other.extents();
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    // Grows to take in a point or another box.
    void Encapsulate(Vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
};

}  // namespace platform
