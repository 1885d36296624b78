// One camera's pass: its clear, the lights, the opaque meshes and models, then everything
// transparent farthest first. Overlay cameras always keep what is below them.
#include "platform/render/gl.h"

#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

// Overlay cameras always keep what is below them and clear only depth. State the UI may
// have left (scissor, masks) is reset first, since clears obey it.
void Renderer::Impl::DrawCamera(const Camera& camera, bool overlay, bool useBatches) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (overlay || camera.clearDepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        const Color& c = camera.clearColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    View view = ViewOf(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(lit.id);
    SetLighting(view);

    transparent.clear();
    QueueMeshes(view, useBatches);
    ModelDrawer::ForEachSeeThrough(view, [this, &view](const ModelRenderer& r) {
        transparent.push_back({view.DepthOf(r.WorldBounds().center), nullptr, nullptr, nullptr, &r});
    });
    QueueTransparent(view);
    objects.Upload();
    DrawQueuedMeshes();
    models.Draw(view, ambient, useBatches, [this](int calls, int triangles) { CountModel(calls, triangles); });
    DrawTransparent(view);
}

void Renderer::Impl::SetLighting(const View& view) {
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(lit.cameraPosition, 1, &view.eye[0]);
    SceneLighting lighting = GatherLighting(ambient);
    glUniform3f(lit.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform1i(lit.lightCount, lighting.count);
    glUniform3fv(lit.lightDirection, DirectionalLight::kMaxLights, &lighting.directions[0][0]);
    glUniform3fv(lit.lightRadiance, DirectionalLight::kMaxLights, &lighting.radiance[0][0]);
}

}  // namespace platform
