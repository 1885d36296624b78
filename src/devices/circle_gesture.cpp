// The circle gesture's sign: in each quarter, one direction of each movement is clockwise.
#include "devices/circle_gesture.h"

#include <cmath>

#include "platform/app/screen.h"

namespace hollowmere {

namespace {

constexpr float kUnitsPerHeight = 1200;

// Quarters around the centre. The upper line belongs to the right, the left line to the
// lower half: on each line the two quarters that meet there agree about the movement along it.
enum class Quarter { UpperRight, UpperLeft, LowerLeft, LowerRight };

Quarter QuarterOf(platform::Vec2 p, platform::Vec2 c) {
    bool right = p.x >= c.x;
    bool upper = p.y > c.y;
    if (upper) return right ? Quarter::UpperRight : Quarter::UpperLeft;
    return right ? Quarter::LowerRight : Quarter::LowerLeft;
}

// Whether moving right (horizontal) or up (vertical) goes clockwise in the quarter.
bool RightIsClockwise(Quarter q) { return q == Quarter::UpperRight || q == Quarter::UpperLeft; }
bool UpIsClockwise(Quarter q) { return q == Quarter::UpperLeft || q == Quarter::LowerLeft; }

}  // namespace

float CircleGesture::CalculateRotationMagnitude(platform::Vec2 p, platform::Vec2 o, platform::Vec2 c) {
    float scale = kUnitsPerHeight / static_cast<float>(platform::Screen::height());
    float dx = std::abs(p.x - o.x) * scale;
    float dy = std::abs(p.y - o.y) * scale;
    Quarter q = QuarterOf(p, c);
    if (dx > dy) {
        bool clockwise = (p.x > o.x) == RightIsClockwise(q);
        return clockwise ? -dx : dx;
    }
    if (dy == 0) return 0;
    bool clockwise = (p.y > o.y) == UpIsClockwise(q);
    return clockwise ? -dy : dy;
}

}  // namespace hollowmere
