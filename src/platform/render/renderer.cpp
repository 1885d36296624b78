// The frame renderer; see renderer.h. GL objects belong to one context generation: when the
// window's context goes, they are forgotten (never deleted through a dead context) and made
// again under the next one.
#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/render/camera.h"
#include "platform/render/gl_util.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

namespace {

constexpr int kWantedSamples = 4;
constexpr int kMeshKinds = 5;

const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Lambert per light plus a faint Blinn highlight; no gamma: colours are shown as computed.
const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirection[3];
uniform vec3 uLightRadiance[3];
out vec4 fragColor;
const float kSpecular = 0.15;
const float kShininess = 24.0;
void main() {
    if (uUnlit != 0) {
        fragColor = vec4(uColor.rgb + uEmission, uColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 diffuse = uAmbient;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        if (i >= uLightCount) break;
        vec3 toLight = -uLightDirection[i];
        float lambert = max(dot(n, toLight), 0.0);
        diffuse += uLightRadiance[i] * lambert;
        if (lambert > 0.0) {
            vec3 halfway = normalize(toLight + toEye);
            specular += uLightRadiance[i] * kSpecular * pow(max(dot(n, halfway), 0.0), kShininess);
        }
    }
    fragColor = vec4(uColor.rgb * diffuse + specular + uEmission, uColor.a);
}
)";

const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pictures are tinted; particles (uRound) are soft discs with no picture.
const char* kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uRound != 0) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.45, 1.0, r);
    } else {
        c *= texture(uTexture, vUv);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

struct LitProgram {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, viewProjection = -1, color = -1, emission = -1, unlit = -1;
    GLint ambient = -1, cameraPosition = -1, lightCount = -1, lightDirection = -1, lightRadiance = -1;
};

struct BillboardProgram {
    GLuint id = 0;
    GLint viewProjection = -1, texture = -1, round = -1;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// A framebuffer to draw into; with samples it is resolved into a plain one to be read.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint resolveFbo = 0, resolveColor = 0;
    int width = 0, height = 0, samples = 0;
    unsigned generation = 0;
    GLuint readable() const { return samples > 0 ? resolveFbo : fbo; }
};

GLuint MakeRenderbuffer(int samples, GLenum format, int width, int height) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return rb;
}

void DestroyTarget(Target& t) {
    if (t.generation == gl::ContextGeneration()) {
        GLuint fbos[] = {t.fbo, t.resolveFbo};
        GLuint rbs[] = {t.color, t.depth, t.resolveColor};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(3, rbs);
    }
    t = Target{};
}

bool CreateTarget(Target& t, int width, int height, int samples) {
    t = Target{};
    t.width = width;
    t.height = height;
    t.samples = samples;
    t.generation = gl::ContextGeneration();
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    t.color = MakeRenderbuffer(samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    t.depth = MakeRenderbuffer(samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && samples > 0) {
        glGenFramebuffers(1, &t.resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFbo);
        t.resolveColor = MakeRenderbuffer(0, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.resolveColor);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!complete) DestroyTarget(t);
    return complete;
}

int SupportedSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(kWantedSamples, static_cast<int>(most));
}

void CreateTargetOrPlain(Target& t, int width, int height) {
    if (!CreateTarget(t, width, height, SupportedSamples())) CreateTarget(t, width, height, 0);
}

void Resolve(const Target& t) {
    if (t.samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFbo);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image ReadTarget(const Target& t) {
    Image image{t.width, t.height, std::vector<std::uint8_t>(static_cast<size_t>(t.width) * t.height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.readable());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(t.width) * 4;
    for (int y = 0; y < t.height; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(t.height - 1 - y) * row], row);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

Image BlackImage(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool InMask(const SceneObject& object, int mask) {
    return object.layer >= 0 && object.layer < 32 && ((static_cast<unsigned>(mask) >> object.layer) & 1u) != 0;
}

// Sets Screen to a photo's size while it is drawn, so cameras take that aspect.
class ScreenSizeScope {
public:
    ScreenSizeScope(int width, int height) : width_(Screen::width()), height_(Screen::height()) {
        Screen::SetSize(width, height);
    }
    ~ScreenSizeScope() { Screen::SetSize(width_, height_); }

private:
    int width_, height_;
};

std::vector<Camera*> ActiveCameras() {
    std::vector<Camera*> cameras;
    for (auto& object : Runtime::Get().objects()) {
        if (!object->activeInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Something drawn in the transparent pass, and how far along the view it is.
struct TransparentItem {
    float depth = 0;
    const MeshRenderer* mesh = nullptr;
    const SpriteRenderer* sprite = nullptr;
    const ParticleEmitter* emitter = nullptr;
};

// What one camera pass needs to know about its camera.
struct View {
    Mat4 viewProjection;
    Vec3 eye, forward, right, up;
    int mask = -1;
    float DepthOf(Vec3 p) const { return glm::dot(p - eye, forward); }
};

View ViewOf(const Camera& camera) {
    const Transform& t = camera.transform();
    return {camera.ViewProjection(), t.position(), t.forward(), t.right(), t.up(), camera.cullingMask};
}

}  // namespace

struct Renderer::Impl {
    unsigned generation = 0;
    LitProgram lit;
    BillboardProgram billboard;
    std::array<GpuMesh, kMeshKinds> meshes{};
    GLuint batchVao = 0, batchVbo = 0;
    std::vector<BatchVertex> batch;
    Target screen;
    bool hasFrame = false;

    std::function<void()> uiDrawer;
    RenderStats stats;
    Color ambient{0.2f, 0.2f, 0.22f, 1};

    ~Impl() { ReleaseResources(); }

    // --- GL objects ---
    void EnsureResources();
    void ReleaseResources();
    void CreatePrograms();
    void UploadMeshes();
    void CreateBatch();

    // --- drawing ---
    void DrawFrame();
    void DrawCamera(const Camera& camera, bool overlay);
    void DrawUi(int width, int height);
    void Present();
    void SetLighting(const View& view);
    void DrawMesh(const MeshRenderer& renderer);
    void DrawTransparent(std::vector<TransparentItem>& items, const View& view);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawParticles(const ParticleEmitter& emitter, const View& view);
    void FlushBatch(GLuint texture, bool round);
    void Count(int triangles) {
        stats.drawCalls += 1;
        stats.triangles += triangles;
    }
};

// --- GL objects ---

void Renderer::Impl::EnsureResources() {
    if (generation == gl::ContextGeneration()) return;
    lit = LitProgram{};
    billboard = BillboardProgram{};
    meshes = {};
    batchVao = batchVbo = 0;
    screen = Target{};
    hasFrame = false;
    generation = gl::ContextGeneration();
    CreatePrograms();
    UploadMeshes();
    CreateBatch();
    HM_GL_CHECK("renderer set-up");
}

void Renderer::Impl::ReleaseResources() {
    if (generation == 0 || generation != gl::ContextGeneration()) return;
    glDeleteProgram(lit.id);
    glDeleteProgram(billboard.id);
    for (GpuMesh& m : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteVertexArrays(1, &batchVao);
    glDeleteBuffers(1, &batchVbo);
    DestroyTarget(screen);
    generation = 0;
}

void Renderer::Impl::CreatePrograms() {
    lit.id = gl::CompileProgram(kLitVertex, kLitFragment);
    auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
    lit.model = at(lit.id, "uModel");
    lit.normalMatrix = at(lit.id, "uNormalMatrix");
    lit.viewProjection = at(lit.id, "uViewProjection");
    lit.color = at(lit.id, "uColor");
    lit.emission = at(lit.id, "uEmission");
    lit.unlit = at(lit.id, "uUnlit");
    lit.ambient = at(lit.id, "uAmbient");
    lit.cameraPosition = at(lit.id, "uCameraPosition");
    lit.lightCount = at(lit.id, "uLightCount");
    lit.lightDirection = at(lit.id, "uLightDirection");
    lit.lightRadiance = at(lit.id, "uLightRadiance");
    billboard.id = gl::CompileProgram(kBillboardVertex, kBillboardFragment);
    billboard.viewProjection = at(billboard.id, "uViewProjection");
    billboard.texture = at(billboard.id, "uTexture");
    billboard.round = at(billboard.id, "uRound");
}

void Renderer::Impl::UploadMeshes() {
    for (int k = 0; k < kMeshKinds; ++k) {
        const MeshData& data = BuiltinMesh(static_cast<MeshKind>(k));
        GpuMesh& m = meshes[static_cast<size_t>(k)];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        m.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    glBindVertexArray(0);
}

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

// --- the frame ---

void Renderer::Impl::DrawFrame() {
    EnsureResources();
    stats = {};
    int width = Screen::width(), height = Screen::height();
    if (!screen.fbo || screen.width != width || screen.height != height) {
        DestroyTarget(screen);
        CreateTargetOrPlain(screen, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glViewport(0, 0, width, height);
    std::vector<Camera*> cameras = ActiveCameras();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* camera : cameras)
        if (!camera->drawOverUI) DrawCamera(*camera, false);
    DrawUi(width, height);
    for (Camera* camera : cameras)
        if (camera->drawOverUI) DrawCamera(*camera, true);
    Present();
    hasFrame = true;
    HM_GL_CHECK("frame");
}

void Renderer::Impl::DrawUi(int width, int height) {
    if (!uiDrawer) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiDrawer();
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glViewport(0, 0, width, height);
}

void Renderer::Impl::Present() {
    glDisable(GL_SCISSOR_TEST);
    Resolve(screen);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.readable());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Overlay cameras always keep what is below them and clear only depth. State the UI may
// have left (scissor, masks) is reset first, since clears obey it.
void Renderer::Impl::DrawCamera(const Camera& camera, bool overlay) {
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

    std::vector<TransparentItem> later;
    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (!r->isActiveAndEnabled() || !InMask(r->object(), view.mask)) continue;
        const Material* m = r->liveMaterial();
        if (m && m->transparent()) later.push_back({view.DepthOf(r->transform().position()), r, nullptr, nullptr});
        else DrawMesh(*r);
    }
    for (const SpriteRenderer* s : SpriteRenderer::All())
        if (s->isActiveAndEnabled() && s->sprite && InMask(s->object(), view.mask))
            later.push_back({view.DepthOf(s->transform().position()), nullptr, s, nullptr});
    for (const ParticleEmitter* e : ParticleEmitter::All())
        if (e->isActiveAndEnabled() && !e->particles().empty() && InMask(e->object(), view.mask))
            later.push_back({view.DepthOf(e->transform().position()), nullptr, nullptr, e});
    DrawTransparent(later, view);
}

void Renderer::Impl::SetLighting(const View& view) {
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(lit.cameraPosition, 1, &view.eye[0]);
    const AmbientLight* sceneAmbient = AmbientLight::Active();
    Color a = sceneAmbient ? sceneAmbient->value() : ambient;
    glUniform3f(lit.ambient, a.r, a.g, a.b);
    std::array<Vec3, DirectionalLight::kMaxLights> directions{}, radiance{};
    std::vector<const DirectionalLight*> lights = DirectionalLight::Active();
    for (size_t i = 0; i < lights.size(); ++i) {
        directions[i] = lights[i]->direction();
        radiance[i] = lights[i]->radiance();
    }
    glUniform1i(lit.lightCount, static_cast<GLint>(lights.size()));
    glUniform3fv(lit.lightDirection, DirectionalLight::kMaxLights, &directions[0][0]);
    glUniform3fv(lit.lightRadiance, DirectionalLight::kMaxLights, &radiance[0][0]);
}

void Renderer::Impl::DrawMesh(const MeshRenderer& renderer) {
    Mat4 model = renderer.transform().localToWorld();
    glm::mat3 linear(model);
    float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) return;  // flattened to nothing
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Material* m = renderer.liveMaterial();
    Color c = m ? m->color : Color{1, 1, 1, 1};
    Color e = m ? m->emission : Color{0, 0, 0, 1};
    glUniformMatrix4fv(lit.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(lit.color, c.r, c.g, c.b, c.a);
    glUniform3f(lit.emission, e.r, e.g, e.b);
    glUniform1i(lit.unlit, m && m->unlit ? 1 : 0);
    // Outward faces wind clockwise on screen; a mirroring scale turns them round.
    glFrontFace(det < 0 ? GL_CCW : GL_CW);
    const GpuMesh& g = meshes[static_cast<size_t>(renderer.mesh)];
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    Count(g.indexCount / 3);
}

void Renderer::Impl::DrawTransparent(std::vector<TransparentItem>& items, const View& view) {
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(),
                     [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const TransparentItem& item : items) {
        if (item.mesh) {
            glEnable(GL_CULL_FACE);
            glUseProgram(lit.id);
            DrawMesh(*item.mesh);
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
    std::vector<const Particle*> order;
    order.reserve(emitter.particles().size());
    for (const Particle& p : emitter.particles()) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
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

// --- public face ---

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Get() { return Runtime::Get().system<Renderer>(); }

void Renderer::Draw() {
    if (gl::HasContext()) impl_->DrawFrame();
}

void Renderer::SetUiDrawer(std::function<void()> drawer) { impl_->uiDrawer = std::move(drawer); }
void Renderer::AddStats(int drawCalls, int triangles) {
    impl_->stats.drawCalls += drawCalls;
    impl_->stats.triangles += triangles;
}
const RenderStats& Renderer::stats() const { return impl_->stats; }
void Renderer::SetAmbient(Color color) { impl_->ambient = color; }
Color Renderer::ambient() const { return impl_->ambient; }

Image Renderer::RenderToImage(Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (!gl::HasContext()) return BlackImage(width, height);
    impl_->EnsureResources();
    Target target;
    CreateTargetOrPlain(target, width, height);
    if (!target.fbo) return BlackImage(width, height);
    RenderStats frameStats = impl_->stats;
    {
        ScreenSizeScope size(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        impl_->DrawCamera(camera, false);
    }
    impl_->stats = frameStats;
    Resolve(target);
    Image image = ReadTarget(target);
    DestroyTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    HM_GL_CHECK("photo");
    return image;
}

Image Renderer::ReadScreen() {
    if (!gl::HasContext() || !impl_->hasFrame || impl_->generation != gl::ContextGeneration()) return {};
    return ReadTarget(impl_->screen);
}

Bounds Renderer::ObjectBounds(const SceneObject& object) {
    bool any = false;
    Bounds total{object.transform.position(), Vec3(0)};
    auto take = [&](const Bounds& b) {
        if (any) total.Encapsulate(b);
        else total = b;
        any = true;
    };
    for (const MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>())
        if (r->enabled) take(r->WorldBounds());
    for (const SpriteRenderer* s : object.GetComponentsInChildren<SpriteRenderer>())
        if (s->enabled && s->sprite) take(s->WorldBounds());
    return total;
}

}  // namespace platform
