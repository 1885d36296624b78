// What one camera pass needs to know about its camera, and which objects it sees.
#pragma once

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

inline bool InLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

inline bool InMask(const SceneObject& object, int mask) { return InLayerMask(object.layer, mask); }

}  // namespace platform
