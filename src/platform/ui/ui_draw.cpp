// The UI painter; see ui_draw.h. Quads collect in one vertex list, in runs of up to kUnits
// textures; at End the list is written into the kept buffer and each run drawn. The buffer only grows. The
// renderer's UI pass lets the painter change any state but the target.
#include "platform/ui/ui_draw.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/render/gl_util.h"
#include "platform/render/picture_units.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

// Paints tinted, textured rectangles in batches. Begin sets the GL state and empties the lists,
// Quad and Sliced append vertices, and End uploads and draws them. End relies on the program,
// vertex array and buffer that Begin bound, so nothing in between may change those bindings. Each
// vertex carries the index of its texture within its run, which the fragment shader uses to choose
// the picture. Runs are drawn in the order they were filled, so later quads lie on top.
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aUnit;
out vec2 vUv;
out vec4 vColor;
flat out int vUnit;
void main() {
    vUv = aUv;
    vColor = aColor;
    vUnit = int(floor(aUnit + 0.5));
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Picture() comes first, from picture_units.h.
const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vUnit;
out vec4 fragColor;
void main() {
    vec2 dx = dFdx(vUv), dy = dFdy(vUv);
    fragColor = Picture(vUnit, vUv, dx, dy) * vColor;
}
)";

// One white texel lets plain coloured quads go through the same shader and batch as pictures:
// white times the vertex colour is that colour.
GLuint MakeWhiteTexture() {
    GLuint id = 0;
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

}  // namespace

UiPainter::UiPainter() : generation_(gl::ContextGeneration()) {
    std::string fragment = gl::PictureUnitsGlsl(kUnits) + kFragmentShader;
    program_ = gl::CompileProgram(kVertexShader, fragment.c_str());
    if (!program_) return;
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    vao_ = vao;
    vbo_ = vbo;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    // Offsets are counted in floats and must follow the order in which Corner fills a Vertex:
    // position at 0, uv at 2, colour at 4, unit at 8.
    gl::FloatAttribute(0, 2, stride, 0);
    gl::FloatAttribute(1, 2, stride, 2 * sizeof(float));
    gl::FloatAttribute(2, 4, stride, 4 * sizeof(float));
    gl::FloatAttribute(3, 1, stride, 8 * sizeof(float));
    glBindVertexArray(0);
    gl::AssignPictureUnits(program_, kUnits);
    white_ = MakeWhiteTexture();
    HM_GL_CHECK("ui painter setup");
}

UiPainter::~UiPainter() {
    // In a new context the same numbers may name other objects, which deleting here would destroy.
    if (!gl::HasContext() || generation_ != gl::ContextGeneration()) return;  // names went with the context
    GLuint vao = vao_, vbo = vbo_, white = white_;
    if (program_) glDeleteProgram(program_);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (white) glDeleteTextures(1, &white);
}

void UiPainter::Begin(int screenWidth, int screenHeight) {
    // At least 1, because Corner divides by both.
    width_ = std::max(1, screenWidth);
    height_ = std::max(1, screenHeight);
    batch_.clear();
    runs_.clear();
    drawCalls_ = triangles_ = 0;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 leaves 0.75. With
    // the colour factors it would stay at 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

// Maps pixels to clip space with y counted upward from the bottom edge: on a screen 800 wide, x =
// 0 becomes -1 and x = 600 becomes 0.5.
UiPainter::Vertex UiPainter::Corner(float x, float y, float u, float v, Color c, float unit) const {
    float nx = 2.0f * x / static_cast<float>(width_) - 1.0f;
    float ny = 2.0f * y / static_cast<float>(height_) - 1.0f;
    return {nx, ny, u, v, c.r, c.g, c.b, c.a, unit};
}

// Returns the texture's index in the current run, adding it if needed. Earlier runs are not
// searched, since a quad added to one would be drawn beneath quads queued after it.
float UiPainter::UnitFor(unsigned glId) {
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        for (int i = 0; i < last.textureCount; ++i)
            if (last.textures[i] == glId) return static_cast<float>(i);
    }
    // The new run starts at the current end of the batch, so this must be called before the quad's
    // vertices are appended.
    if (runs_.empty() || runs_.back().textureCount == kUnits) runs_.push_back({{}, 0, static_cast<int>(batch_.size()), 0});
    Run& run = runs_.back();
    run.textures[run.textureCount] = glId;
    return static_cast<float>(run.textureCount++);
}

// The screen's top edge shows uvMin.y: pictures are stored top row first.
void UiPainter::Quad(const PixelRect& where, Texture* texture, Color color, Vec2 uvMin, Vec2 uvMax) {
    // Returns before UnitFor, so an invisible quad takes no texture slot. Sliced counts on this to
    // drop cells without area.
    if (where.size().x <= 0 || where.size().y <= 0 || color.a <= 0) return;
    unsigned id = texture ? texture->glId() : white_;
    // A texture whose id is 0 is drawn with the white texel, like no texture at all.
    float unit = UnitFor(id ? id : white_);
    Vertex bottomLeft = Corner(where.min.x, where.min.y, uvMin.x, uvMax.y, color, unit);
    Vertex bottomRight = Corner(where.max.x, where.min.y, uvMax.x, uvMax.y, color, unit);
    Vertex topRight = Corner(where.max.x, where.max.y, uvMax.x, uvMin.y, color, unit);
    Vertex topLeft = Corner(where.min.x, where.max.y, uvMin.x, uvMin.y, color, unit);
    batch_.insert(batch_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    // UnitFor has made sure that a run exists, and the quad belongs to the last one. The count is
    // in vertices.
    runs_.back().count += 6;
}

// Draws a three by three grid in which the corners keep their size while edges and middle stretch.
// The border is in screen pixels, borderTexels in texels of the picture.
void UiPainter::Sliced(const PixelRect& where, Texture& texture, float border, float borderTexels, Color color) {
    Vec2 size = where.size();
    // Limited to half of either side so that opposite corners cannot overlap: a 40x100 rectangle
    // with border 30 gets 20, and its middle column has no width.
    float b = std::min({border, size.x * 0.5f, size.y * 0.5f});
    // As a fraction of the texture: 16 texels of 64 give 0.25. The limit of 0.5 keeps the two
    // borders from crossing.
    float bu = std::min(0.5f, borderTexels / static_cast<float>(std::max(1, texture.width())));
    float bv = std::min(0.5f, borderTexels / static_cast<float>(std::max(1, texture.height())));
    const float xs[4] = {where.min.x, where.min.x + b, where.max.x - b, where.max.x};
    const float us[4] = {0, bu, 1 - bu, 1};
    const float ys[4] = {where.max.y, where.max.y - b, where.min.y + b, where.min.y};  // top down
    const float vs[4] = {0, bv, 1 - bv, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // ys runs from the top down, so the lower edge of a row is the next entry. This pairs
            // with vs, which grows downward as Quad expects.
            PixelRect cell{{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}};
            Quad(cell, &texture, color, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
        }
}

void UiPainter::End() {
    if (!batch_.empty()) {
        gl::UploadToGrowingBuffer(bufferVertices_, batch_.data(), batch_.size(), sizeof(Vertex));
        for (const Run& run : runs_) {
            if (run.count == 0) continue;
            // Textures are bound in slot order, matching the unit numbers that UnitFor gave the
            // vertices.
            gl::BindPictures(run.textures, run.textureCount);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
            ++drawCalls_;
            triangles_ += run.count / 3;
        }
    }
    // Unbinding keeps later attribute setup elsewhere from altering this painter's vertex array.
    glBindVertexArray(0);
    glUseProgram(0);
    HM_GL_CHECK("ui painter");
}

}  // namespace platform
