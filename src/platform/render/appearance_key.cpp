// The appearance fingerprint; see appearance_key.h.
#include "platform/render/appearance_key.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Folds the look of an object's subtree into a running hash. AddAppearance visits mesh, model and
// sprite renderers in turn and feeds their identity, placement and colours to KeyHasher, where
// everything ends in Bytes. The order of those calls is part of the key, so reordering them makes
// pictures kept under earlier keys unfindable.
void KeyHasher::Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;
    }
}

void KeyHasher::RoundedFloat(float value) {
    // NaN and infinities have no integer to round to, so their raw bits are hashed.
    if (!std::isfinite(value)) {
        Value(value);
        return;
    }
    // 0.5 and 0.50001 both become 512, and negative zero joins zero.
    Value(static_cast<std::int64_t>(std::llround(static_cast<double>(value) * 1024.0)));
}

bool AddAppearance(KeyHasher& key, const SceneObject& object) {
    for (const ParticleEmitter* e : object.GetComponentsInChildren<ParticleEmitter>())
        if (e->enabled) return false;
    // Work on a copy, since a nameless sprite further down can still return false.
    KeyHasher k = key;
    for (const MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->enabled) continue;
        k.Value('M');
        k.Value(r->mesh);
        k.Rounded(r->transform().localToWorld());
        const Material* m = r->liveMaterial();
        // The flag keeps a missing material distinct from one that has values.
        k.Value(m != nullptr);
        if (m) {
            k.Rounded(m->color);
            k.Rounded(m->emission);
            k.Value(m->unlit);
        }
    }
    for (const ModelRenderer* r : object.GetComponentsInChildren<ModelRenderer>()) {
        if (!r->enabled || !r->modelData()) continue;
        k.Value('G');
        k.Text(r->model);
        k.Text(r->mesh);
        k.Value(r->modelData()->contentKey);
        k.Rounded(r->transform().localToWorld());
    }
    for (const SpriteRenderer* s : object.GetComponentsInChildren<SpriteRenderer>()) {
        if (!s->enabled || !s->sprite) continue;
        if (s->sprite->resourcePath.empty()) return false;
        k.Value('S');
        k.Text(s->sprite->resourcePath);
        k.Rounded(s->WorldCorners());
        k.Rounded(s->color);
    }
    key = k;
    return true;
}

}  // namespace platform
