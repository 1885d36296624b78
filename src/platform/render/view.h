// What one camera pass needs to know about its camera, and which objects it sees.
#pragma once

#include "platform/math/bounds.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace platform {

struct View {
    Mat4 viewProjection;
    Vec3 eye, forward, right, up;
    int mask = -1;
    float DepthOf(Vec3 p) const { return glm::dot(p - eye, forward); }
};

inline View ViewOf(const Camera& camera) {
    const Transform& t = camera.transform();
    return {camera.ViewProjection(), t.position(), t.forward(), t.right(), t.up(), camera.cullingMask};
}

// Whether a box given in its own space lies wholly outside the view: all eight of its corners,
// taken to clip space by `clipFromLocal`, beyond one and the same side of the view's volume.
// Conservative: a box that only might be seen counts as seen.
inline bool OutsideView(const Mat4& clipFromLocal, const Bounds& local) {
    Vec3 lo = local.min(), hi = local.max();
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        Vec4 c = clipFromLocal * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
        beyond[0] += c.x < -c.w;
        beyond[1] += c.x > c.w;
        beyond[2] += c.y < -c.w;
        beyond[3] += c.y > c.w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    for (int n : beyond)
        if (n == 8) return true;
    return false;
}

inline bool InLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

inline bool InMask(const SceneObject& object, int mask) { return InLayerMask(object.layer, mask); }

}  // namespace platform
