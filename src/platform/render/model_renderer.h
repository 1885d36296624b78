// Draws one mesh of a model file at its object's transform: "model" is the file's resource
// path ("Models/Room 1"), "mesh" the mesh's name in it. The mesh's materials come from the
// file; a mesh with a baked lightmap is lit by it alone (it must never move), one without is
// lit by the room's lamps at run time, darkened by its baked occlusion where it has one.
// A file that is missing or broken, or a mesh name it does not hold, stops the load with the
// file, the object and the field named. "fitCollider" names a box collider (usually on the
// same object) that is sized to the mesh's bounds when the renderer is created.
// "glowMaterial" names a shared Material that the mesh's glowing parts (a lamp's glass) show
// instead of the file's look, as a built-in mesh shows its material: its colour lit by the
// room, plus its emission, or its colour as is when it is unlit. Changing that material
// recolours the lamp; a lamp drawn with a dark material with no emission is a lamp switched
// off. A renderer with a glow material is drawn on its own, never in a static batch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/model.h"
#include "platform/scene/component.h"

namespace platform {

class BoxCollider;
class Material;

class ModelRenderer : public Component {
public:
    std::string model;
    std::string mesh;
    BoxCollider* fitCollider = nullptr;
    Material* glowMaterial = nullptr;

    ~ModelRenderer() override;
    void OnCreate() override;
    std::optional<ContentProblem> CheckLoaded() const override;

    // The file and mesh drawn, or null while they cannot be had.
    const Model* modelData() const;
    const ModelMesh* meshData() const;
    // The glow material if it is still alive, else null.
    const Material* liveGlowMaterial() const;
    // The box around the drawn mesh in world space.
    Bounds WorldBounds() const;

    // Every renderer created in the scene so far (drawing skips inactive ones).
    static const std::vector<ModelRenderer*>& All();

private:
    // What is wrong with the model and mesh names, or nothing. Looked up again only when the
    // names change (a renderer made in code gets them after it is created).
    const std::optional<ContentProblem>& Resolve() const;

    mutable std::string resolvedModel_, resolvedMesh_;
    mutable bool resolved_ = false;
    mutable std::optional<ContentProblem> problem_;
    mutable const Model* model_ = nullptr;
    mutable const ModelMesh* mesh_ = nullptr;
};

}  // namespace platform
