// Model renderers and their roster; see model_renderer.h.
#include "platform/render/model_renderer.h"

#include <algorithm>
#include <iostream>

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
// Resolves a renderer's model and mesh names to loaded data and keeps a roster of the created
// renderers. OnCreate, CheckLoaded, modelData and meshData all go through Resolve, which remembers
// its last answer, so whichever runs first pays for the lookup. The roster is a function-local
// static, built on first use, and holds plain pointers that it does not own.
std::vector<ModelRenderer*>& Roster() {
    static std::vector<ModelRenderer*> roster;
    return roster;
}
}  // namespace

ModelRenderer::~ModelRenderer() {
    auto& r = Roster();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Joins the roster before any check, so All() also returns renderers with no usable mesh; callers
// have to expect null from meshData().
void ModelRenderer::OnCreate() {
    Roster().push_back(this);
    if (model.empty()) return;  // made in code: the names come later
    if (const std::optional<ContentProblem>& problem = Resolve()) {
        std::cerr << "ModelRenderer on '" << object().name << "', field '" << problem->field << "': " << problem->what
                  << "\n";
        return;
    }
    // Happens only here: a renderer that gets its model name after creation leaves the collider's
    // size alone.
    if (fitCollider) {
        fitCollider->center = mesh_->bounds.center;
        fitCollider->size = mesh_->bounds.size;
    }
}

std::optional<ContentProblem> ModelRenderer::CheckLoaded() const { return Resolve(); }

const std::optional<ContentProblem>& ModelRenderer::Resolve() const {
    // Failures are remembered too: asking again with the same names does not try the file again.
    if (resolved_ && resolvedModel_ == model && resolvedMesh_ == mesh) return problem_;
    resolved_ = true;
    resolvedModel_ = model;
    resolvedMesh_ = mesh;
    // Cleared before the lookup, so a failure cannot leave the previous mesh in use. Both are set
    // again only once the mesh is found, so they are either both null or both valid.
    model_ = nullptr;
    mesh_ = nullptr;
    if (model.empty()) return problem_ = ContentProblem{"model", "no model file named"};
    ModelError error;
    const Model* found = LoadModel(model, &error);
    if (!found) return problem_ = ContentProblem{"model", error.message()};
    const ModelMesh* m = found->FindMesh(mesh);
    if (!m)
        return problem_ = ContentProblem{"mesh", model + ".glb has no mesh '" + mesh + "' (its meshes: " +
                                                     found->MeshNames() + ")"};
    model_ = found;
    mesh_ = m;
    return problem_;
}

const Model* ModelRenderer::modelData() const {
    Resolve();
    return model_;
}

const ModelMesh* ModelRenderer::meshData() const {
    Resolve();
    return mesh_;
}

const Material* ModelRenderer::liveGlowMaterial() const {
    return Material::IsLive(glowMaterial) ? glowMaterial : nullptr;
}

Bounds ModelRenderer::WorldBounds() const {
    const ModelMesh* m = meshData();
    // Without a mesh the box has no size and sits at the object's position, so callers need no
    // null check.
    if (!m) return Bounds{transform().position(), Vec3(0)};
    return TransformBounds(m->bounds, transform().localToWorld());
}

const std::vector<ModelRenderer*>& ModelRenderer::All() { return Roster(); }

REGISTER_COMPONENT(ModelRenderer, Component, FIELD(model), FIELD(mesh), FIELD(fitCollider), FIELD(glowMaterial));

}  // namespace platform
