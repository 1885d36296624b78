// A camera: projection parameters and the maths between the world and the screen.
// Screen points are pixels with the origin at the bottom-left. The view looks along the
// camera's +z in the left-handed world frame.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;       // vertical, degrees
    // When > 0, the view is widened on narrow (portrait) screens so that it always spans at
    // least this many degrees across; the vertical field of view grows to match.
    float minHorizontalFieldOfView = 0;
    // When > 0, the widening stops at this vertical field of view: a tall screen then sees
    // less across but keeps the room filling its height instead of a band of floor and ceiling.
    float maxFieldOfView = 0;
    // When > 0, the cap gives way on screens so tall that it would leave less than this many
    // degrees across: a tall phone then sees as much across as this, and more floor and ceiling.
    float minCappedHorizontalFieldOfView = 0;
    float orthographicSize = 5;   // half the view's height in world units
    float nearClip = 0.05f;
    float farClip = 200;
    Color clearColor{0.05f, 0.05f, 0.07f, 1};
    bool clearDepthOnly = false;  // draw over what earlier cameras drew
    int depth = 0;                // cameras draw in rising depth
    int cullingMask = -1;         // bit n set: draws objects of layer n (-1: all)
    bool drawOverUI = false;      // drawn after the UI canvas

    ~Camera() override;
    void OnCreate() override;

    float aspect() const;
    // The vertical field of view actually used, after widening for narrow screens.
    float effectiveFieldOfView() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Ray ScreenPointToRay(Vec2 screenPixels) const;
    // x, y in pixels from the bottom-left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPixelsAndDistance) const;

    // The camera the game treats as the main one (the first active by depth).
    static Camera* Main();
    // Every camera created in the scene so far, in creation order (drawing skips inactive ones).
    static const std::vector<Camera*>& All();

private:
    float VerticalFor(float horizontalDegrees) const;
};

}  // namespace platform
