// Draws one built-in mesh at its object's transform, in the colour of a shared material.
// No material draws plain white and lit. A material with alpha below 1 is drawn in the
// transparent pass, after everything opaque, farthest first.
#pragma once

#include <vector>

#include "platform/math/bounds.h"
#include "platform/scene/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    Material* material = nullptr;

    ~MeshRenderer() override;
    void OnCreate() override;

    // The material if it is still alive, else null.
    const Material* liveMaterial() const;
    // The box around the drawn mesh in world space.
    Bounds WorldBounds() const;

    // Every renderer created in the scene so far (drawing skips inactive ones).
    static const std::vector<MeshRenderer*>& All();
};

// The world box of a local box under a transform: the box around its eight moved corners.
Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld);

}  // namespace platform
