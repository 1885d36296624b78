// The transparent pass: meshes, glass parts of models, sprites and particles farthest first. Neighbours in that
// order share a draw where they can: meshes of one kind and facing are drawn instanced, and
// the quads of sprites and particles go into one vertex list for the pass, each quad naming
// the texture unit of its picture, so a run of them showing up to gl::kPictureUnits pictures is
// one draw. The list goes up once a pass into a buffer kept from frame to frame.
#include "platform/render/gl.h"
#include "platform/render/gl_util.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/math/sort.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

namespace {

// Texture rows are stored top first: v = 0 is the picture's top edge.
const std::array<Vec2, 4> kQuadUvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};

}  // namespace

void Renderer::Impl::CreateBatch() {
    glGenVertexArrays(1, &batchVao);
    glBindVertexArray(batchVao);
    glGenBuffers(1, &batchVbo);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo);
    batchCapacity = 0;
    constexpr int kStride = sizeof(BatchVertex);
    gl::FloatAttribute(0, 3, kStride, offsetof(BatchVertex, position));
    gl::FloatAttribute(1, 2, kStride, offsetof(BatchVertex, uv));
    gl::FloatAttribute(2, 4, kStride, offsetof(BatchVertex, color));
    gl::FloatAttribute(3, 1, kStride, offsetof(BatchVertex, slot));
    glBindVertexArray(0);
}

// Transparent meshes were gathered with the opaque ones; sprites and particles the view may
// show join them here, and the whole list is put in order and turned into draws.
void Renderer::Impl::QueueTransparent(const View& view) {
    std::vector<TransparentItem>& items = transparent;
    for (const SpriteRenderer* s : SpriteRenderer::All())
        if (s->isActiveAndEnabled() && s->sprite && InMask(s->object(), view.mask) &&
            !OutsideView(view.viewProjection, s->WorldBounds()))
            items.push_back({view.DepthOf(s->transform().position()), nullptr, s, nullptr});
    for (const ParticleEmitter* e : ParticleEmitter::All())
        if (e->isActiveAndEnabled() && !e->particles().empty() && InMask(e->object(), view.mask))
            items.push_back({view.DepthOf(e->transform().position()), nullptr, nullptr, e});
    transparentDraws.clear();
    transparentEntries.clear();
    batch.clear();
    if (items.empty()) return;
    StableSortInPlace(items, [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    for (const TransparentItem& item : items) {
        if (item.mesh) QueueTransparentMesh(*item.mesh);
        else if (item.model) QueueSeeThroughModel(*item.model);
        else if (item.sprite) QueueSprite(*item.sprite);
        else QueueParticles(*item.emitter, view);
    }
    // Each run of meshes gets its block of the object buffer, now that its length is known.
    for (TransparentDraw& d : transparentDraws) {
        if (!d.mesh) continue;
        size_t from = d.first;
        d.first = objects.Reserve(d.count);
        for (int i = 0; i < d.count; ++i) objects.at(d.first + static_cast<size_t>(i)) = transparentEntries[from + static_cast<size_t>(i)];
    }
    UploadQuads();
}

// Until the pass's entries are reserved, a mesh draw's `first` counts in transparentEntries.
void Renderer::Impl::QueueTransparentMesh(const MeshRenderer& renderer) {
    gl::ObjectData entry;
    bool mirrored = false;
    if (!EntryOf(renderer, entry, mirrored)) return;
    const gl::GpuMesh* mesh = &meshes[static_cast<size_t>(renderer.mesh)];
    TransparentDraw* last = transparentDraws.empty() ? nullptr : &transparentDraws.back();
    if (!last || last->mesh != mesh || last->mirrored != mirrored || last->count == gl::kObjectsPerBlock) {
        transparentDraws.push_back({});
        last = &transparentDraws.back();
        last->mesh = mesh;
        last->mirrored = mirrored;
        last->first = transparentEntries.size();
    }
    transparentEntries.push_back(entry);
    ++last->count;
}

// A model's glass is drawn by the model drawer, a draw of its own.
void Renderer::Impl::QueueSeeThroughModel(const ModelRenderer& renderer) {
    transparentDraws.push_back({});
    transparentDraws.back().model = &renderer;
}

// The unit of that picture in the current run of quads, which starts anew when it has no unit
// left (or the draw before was of meshes).
float Renderer::Impl::SlotFor(unsigned texture) {
    TransparentDraw* last = transparentDraws.empty() ? nullptr : &transparentDraws.back();
    if (last && last->quads()) {
        for (int i = 0; i < last->textureCount; ++i)
            if (last->textures[static_cast<size_t>(i)] == texture) return static_cast<float>(i);
    }
    if (!last || !last->quads() || last->textureCount == gl::kPictureUnits) {
        transparentDraws.push_back({});
        last = &transparentDraws.back();
        last->first = batch.size();
    }
    last->textures[static_cast<size_t>(last->textureCount)] = texture;
    return static_cast<float>(last->textureCount++);
}

void Renderer::Impl::AddQuad(const std::array<Vec3, 4>& corners, Vec4 color, float slot) {
    for (int i : {0, 1, 2, 0, 2, 3})
        batch.push_back({corners[static_cast<size_t>(i)], kQuadUvs[static_cast<size_t>(i)], color, slot});
    transparentDraws.back().count += 6;
}

void Renderer::Impl::QueueSprite(const SpriteRenderer& renderer) {
    const Color& c = renderer.color;
    float slot = SlotFor(renderer.sprite->texture ? renderer.sprite->texture->glId() : 0);
    AddQuad(renderer.WorldCorners(), Vec4(c.r, c.g, c.b, c.a), slot);
}

// Particles have no picture, so they join any run of quads; meshes or a model before them start one.
void Renderer::Impl::QueueParticles(const ParticleEmitter& emitter, const View& view) {
    if (transparentDraws.empty() || !transparentDraws.back().quads()) {
        transparentDraws.push_back({});
        transparentDraws.back().first = batch.size();
    }
    std::vector<const Particle*>& order = particleOrder;
    order.clear();
    for (const Particle& p : emitter.particles()) order.push_back(&p);
    StableSortInPlace(order, [&](const Particle* a, const Particle* b) {
        return view.DepthOf(a->position) > view.DepthOf(b->position);
    });
    for (const Particle* p : order) {
        Color c = p->CurrentColor();
        Vec3 r = view.right * (p->size * 0.5f), u = view.up * (p->size * 0.5f);
        AddQuad({p->position - r - u, p->position + r - u, p->position + r + u, p->position - r + u},
                Vec4(c.r, c.g, c.b, c.a), kRoundSlot);
    }
}

// A pass writes its quads from the buffer's start.
void Renderer::Impl::UploadQuads() {
    if (batch.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo);
    gl::UploadToGrowingBuffer(batchCapacity, batch.data(), batch.size(), sizeof(BatchVertex));
}

void Renderer::Impl::DrawTransparent(const View& view) {
    if (transparentDraws.empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const TransparentDraw& d : transparentDraws) {
        if (d.model) {
            glEnable(GL_CULL_FACE);
            models.DrawSeeThrough(view, ambient, *d.model, [this](int calls, int triangles) { CountModel(calls, triangles); });
            continue;
        }
        if (d.mesh) {
            glEnable(GL_CULL_FACE);
            glUseProgram(lit.id);
            DrawInstances(*d.mesh, d.first, d.count, d.mirrored);
            continue;
        }
        glDisable(GL_CULL_FACE);
        if (!billboard.id) billboard = gl::CompileBillboardProgram();
        glUseProgram(billboard.id);
        glUniformMatrix4fv(billboard.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
        gl::BindPictures(d.textures.data(), d.textureCount);
        glBindVertexArray(batchVao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), d.count);
        Count(d.count / 3);
    }
    glDepthMask(GL_TRUE);
}

}  // namespace platform
