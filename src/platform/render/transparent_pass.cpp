// The transparent pass: meshes, sprites and particles farthest first, with sprites and
// particles drawn as camera-facing quads through one streamed vertex batch.
#include "platform/render/gl.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/math/sort.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

void Renderer::Impl::CreateBatch() {
    glGenVertexArrays(1, &batchVao);
    glBindVertexArray(batchVao);
    glGenBuffers(1, &batchVbo);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

void Renderer::Impl::DrawTransparent(const View& view) {
    std::vector<TransparentItem>& items = transparent;
    if (items.empty()) return;
    StableSortInPlace(items, [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const TransparentItem& item : items) {
        if (item.mesh) {
            glEnable(GL_CULL_FACE);
            glUseProgram(lit.id);
            DrawInstances(meshes[static_cast<size_t>(item.mesh->mesh)], item.object, 1, item.mirrored);
            continue;
        }
        glDisable(GL_CULL_FACE);
        glUseProgram(billboard.id);
        glUniformMatrix4fv(billboard.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
        glUniform1i(billboard.texture, 0);
        if (item.sprite) DrawSprite(*item.sprite);
        else DrawParticles(*item.emitter, view);
    }
    glDepthMask(GL_TRUE);
}

void Renderer::Impl::DrawSprite(const SpriteRenderer& renderer) {
    std::array<Vec3, 4> corners = renderer.WorldCorners();
    const Color& c = renderer.color;
    Vec4 color(c.r, c.g, c.b, c.a);
    // Texture rows are stored top first: v = 0 is the picture's top edge.
    const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    for (int i : {0, 1, 2, 0, 2, 3}) batch.push_back({corners[static_cast<size_t>(i)], uvs[static_cast<size_t>(i)], color});
    FlushBatch(renderer.sprite->texture ? renderer.sprite->texture->glId() : 0, false);
}

void Renderer::Impl::DrawParticles(const ParticleEmitter& emitter, const View& view) {
    std::vector<const Particle*>& order = particleOrder;
    order.clear();
    for (const Particle& p : emitter.particles()) order.push_back(&p);
    StableSortInPlace(order, [&](const Particle* a, const Particle* b) {
        return view.DepthOf(a->position) > view.DepthOf(b->position);
    });
    for (const Particle* p : order) {
        Color c = p->CurrentColor();
        Vec4 color(c.r, c.g, c.b, c.a);
        Vec3 r = view.right * (p->size * 0.5f), u = view.up * (p->size * 0.5f);
        std::array<Vec3, 4> corners{p->position - r - u, p->position + r - u, p->position + r + u, p->position - r + u};
        const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
        for (int i : {0, 1, 2, 0, 2, 3})
            batch.push_back({corners[static_cast<size_t>(i)], uvs[static_cast<size_t>(i)], color});
    }
    FlushBatch(0, true);
}

void Renderer::Impl::FlushBatch(GLuint texture, bool round) {
    if (batch.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(billboard.round, round ? 1 : 0);
    glBindVertexArray(batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, batchVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(BatchVertex)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    Count(static_cast<int>(batch.size() / 3));
    batch.clear();
}

}  // namespace platform
