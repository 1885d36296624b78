// The UI painter: batched screen-space quads (pixels, origin bottom-left), colour times texture,
// straight (not premultiplied) alpha. Texture (0, 0) is the picture's top-left, as in Texture.
// Made and used only while a GL context is current, inside the renderer's UI pass. A frame's
// quads go to one vertex buffer, kept from frame to frame and written in place at End. Each
// quad names the texture unit of its picture, so quads in a row showing up to kUnits
// different pictures are one draw call. The UI keeps to one unit: its quads cover much of
// the screen, and a software driver samples every unit's case for each pixel (Room 1's frame
// took half as long again with eight).
#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/render/picture_units.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class Texture;

class UiPainter {
public:
    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // False if the shader could not be built; nothing is drawn then.
    bool ready() const { return program_ != 0; }
    // The context the painter's GL names belong to.
    unsigned contextGeneration() const { return generation_; }

    void Begin(int screenWidth, int screenHeight);
    // A quad showing the part uvMin..uvMax of a texture (null: plain colour).
    void Quad(const PixelRect& where, Texture* texture, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Nine quads: corners `border` pixels wide on screen showing `borderTexels` of the picture.
    void Sliced(const PixelRect& where, Texture& texture, float border, float borderTexels, Color color);
    void End();

    // Counts since Begin.
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }

    static constexpr int kUnits = 1;  // see above

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, unit;
    };
    // Quads in a row whose pictures fit the units: one draw call.
    struct Run {
        unsigned textures[kUnits] = {};
        int textureCount = 0;
        int first = 0, count = 0;
    };
    // The unit of the picture in the last run, which starts anew when its units are taken.
    float UnitFor(unsigned glId);
    Vertex Corner(float x, float y, float u, float v, Color c, float unit) const;

    unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    unsigned generation_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<Vertex> batch_;
    std::vector<Run> runs_;
    size_t bufferVertices_ = 0;  // room in vbo_
    int drawCalls_ = 0, triangles_ = 0;
};

}  // namespace platform
