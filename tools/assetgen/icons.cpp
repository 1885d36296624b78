// The shape-drawn icons: arrows, hand, panel, disc, gear, bag, bulb, camera, pause and back.
// Each icon is one distance function on a 128-unit square; the four arrows are one shape
// sampled through a rotation so they stay exact mirror images of each other.
#include <cmath>

#include "pictures.h"

namespace hm::assetgen {
namespace {

using namespace sdf;

// Builds a list of named pictures by handing distance functions to rasterise, which samples them
// at pixel centres and turns the result into alpha. Distances are negative inside a shape, so
// parts are added with unite or smoothUnite, cut with subtract and trimmed by intersecting with a
// half-plane such as p.y + 20. Because y points down, that one keeps what lies above y = -20.
// drawIcons sends the arrows through arrow and the other shapes through icon.
constexpr int kIconSize = 128;
constexpr double kUnits = 128.0;
constexpr double kPi = 3.14159265358979323846;

double arrowPointingRight(Vec p) {
    // Static because this runs for every pixel; the outline is built once and reused.
    static const std::vector<Vec> outline{{-38, -11}, {2, -11}, {2, -32}, {42, 0}, {2, 32}, {2, 11}, {-38, 11}};
    return polygon(p, outline) - 3.0;
}

// toRightFacing maps a picture point back into the right-facing shape, the inverse of turning the
// arrow. For ArrowUp, the top point (0, -42) becomes (42, 0), the tip.
Image arrow(Vec (*toRightFacing)(Vec)) {
    return rasterise(kIconSize, kUnits, [&](Vec p) { return arrowPointingRight(toRightFacing(p)); });
}

double hand(Vec p) {
    double shape = roundedBox(p, {4, 24}, {29, 28}, 17);
    const Vec fingers[][2] = {{{-18, 4}, {-23, -36}}, {{-2, 0}, {-3, -47}}, {{13, 2}, {16, -41}}, {{27, 10}, {33, -24}}};
    // Each finger starts inside the palm, so the union leaves no gap; the small blend of 3 rounds
    // the joints without webbing the fingers together.
    for (const auto& f : fingers) shape = smoothUnite(shape, capsule(p, f[0], f[1], 6.5), 3.0);
    return smoothUnite(shape, capsule(p, {-20, 36}, {-47, 10}, 7.5), 5.0);
}

double panel(Vec p) { return roundedBox(p, {0, 0}, {60, 60}, 24); }

double disc(Vec p) { return circle(p, {0, 0}, 30); }

// Teeth come from folding the plane into one sector, so a single box serves all eight.
double gear(Vec p) {
    constexpr int teeth = 8;
    const double sector = 2.0 * kPi / teeth;
    const double angle = std::atan2(p.y, p.x);
    // Rounding picks the nearest tooth and turns it onto the x axis: a point at 100 degrees gives
    // round(2.22) = 2, so it turns back 90 and is tested at 10.
    const Vec folded = rotate(p, -sector * std::round(angle / sector));
    const double tooth = roundedBox(folded, {42, 0}, {11, 9.5}, 3);
    const double body = smoothUnite(circle(p, {0, 0}, 37), tooth, 2.0);
    return subtract(body, circle(p, {0, 0}, 15));
}

double bag(Vec p) {
    const double body = roundedBox(p, {0, 16}, {44, 36}, 14);
    const double flapSeam = capsule(p, {-44, 2}, {44, 2}, 2.5);
    const double clasp = roundedBox(p, {0, 4}, {8, 9}, 3);
    const double handle = intersect(ring(p, {0, -20}, 20, 9), p.y + 20);
    // The seam is cut before the clasp is added; the other order would slice through the clasp.
    return unite(unite(subtract(body, flapSeam), clasp), handle);
}

double lightbulb(Vec p) {
    const Vec c{0, -8};
    const double glass = smoothUnite(circle(p, c, 27), polygon(p, {{-15, 10}, {15, 10}, {11, 28}, {-11, 28}}), 6.0);
    // The two half-planes keep only the upper-left quarter of the ring as a highlight.
    const double glint = intersect(ring(p, c, 18, 5), intersect(p.x - c.x + 2, p.y - c.y + 2));
    double shape = subtract(glass, glint);
    shape = unite(shape, roundedBox(p, {0, 34}, {13, 3.2}, 3));
    shape = unite(shape, roundedBox(p, {0, 42}, {12, 3.2}, 3));
    shape = unite(shape, roundedBox(p, {0, 50}, {7, 3}, 3));
    for (double degrees : {-80.0, -40.0, 0.0, 40.0, 80.0}) {
        // Angles are measured from straight up. Rays start 33.5 units from the bulb's centre,
        // clear of the 27-unit glass.
        const Vec dir = rotate({0, -1}, degrees * kPi / 180.0);
        shape = unite(shape, capsule(p, c + dir * 37, c + dir * 47, 3.5));
    }
    return shape;
}

double camera(Vec p) {
    double shape = roundedBox(p, {0, 10}, {54, 34}, 10);
    shape = unite(shape, roundedBox(p, {-10, -26}, {18, 10}, 4));
    shape = subtract(shape, ring(p, {0, 10}, 21, 7));
    return subtract(shape, roundedBox(p, {38, -10}, {7, 4.5}, 2));
}

double pauseBars(Vec p) {
    return unite(roundedBox(p, {-18, 0}, {11, 40}, 4), roundedBox(p, {18, 0}, {11, 40}, 4));
}

// A return arrow: head pointing left, a stroke running right, bending down and back.
double back(Vec p) {
    const Vec centre{8, 4};
    const double radius = 26, stroke = 12;
    const double head = polygon(p, {{-46, centre.y - radius}, {-16, centre.y - radius - 22}, {-16, centre.y - radius + 22}}) - 2.0;
    const double top = capsule(p, {-18, centre.y - radius}, {centre.x, centre.y - radius}, stroke * 0.5);
    // Keeps the right half of the ring, whose thickness equals the capsules' diameter, so the
    // stroke stays even where they meet.
    const double bend = intersect(ring(p, centre, radius, stroke), centre.x - p.x);
    const double bottom = capsule(p, {centre.x, centre.y + radius}, {-26, centre.y + radius}, stroke * 0.5);
    return unite(unite(head, top), unite(bend, bottom));
}

// A padlock: a rounded body with a keyhole under a shackle.
double padlock(Vec p) {
    const double body = roundedBox(p, {0, 14}, {34, 28}, 8);
    const double hole = unite(circle(p, {0, 8}, 7), roundedBox(p, {0, 20}, {3.5, 10}, 2));
    const double shackle = intersect(ring(p, {0, -14}, 22, 10), p.y + 14 - 0.0);
    // The legs carry the half ring down past the body's top edge at y = -14, closing the joint.
    const double legs = unite(roundedBox(p, {-22, -6}, {5, 10}, 2), roundedBox(p, {22, -6}, {5, 10}, 2));
    return unite(subtract(body, hole), unite(shackle, legs));
}

// Passing size as the design width keeps one unit per pixel, so a smaller size crops the canvas
// instead of shrinking the shape.
template <typename Shape>
NamedPicture icon(const char* path, Shape shape, int size = kIconSize, double edge = 1.0) {
    return {path, rasterise(size, static_cast<double>(size), shape, edge)};
}

}  // namespace

std::vector<NamedPicture> drawIcons() {
    std::vector<NamedPicture> icons;
    icons.push_back({"ArrowRight.png", arrow([](Vec p) { return p; })});
    icons.push_back({"ArrowLeft.png", arrow([](Vec p) { return Vec{-p.x, p.y}; })});
    icons.push_back({"ArrowUp.png", arrow([](Vec p) { return Vec{-p.y, p.x}; })});
    icons.push_back({"ArrowDown.png", arrow([](Vec p) { return Vec{p.y, -p.x}; })});
    icons.push_back(icon("EmptyHand.png", hand));
    // An edge of 4 fades from 58 to 62 units along the sides, ending before the canvas border at
    // 64.
    icons.push_back(icon("RoundedPanel.png", panel, kIconSize, 4.0));
    // A 64-pixel canvas reaches 32 units from the centre, which still holds the radius of 30.
    icons.push_back(icon("Circle.png", disc, 64));
    icons.push_back(icon("Gear.png", gear));
    icons.push_back(icon("Bag.png", bag));
    icons.push_back(icon("Lightbulb.png", lightbulb));
    icons.push_back(icon("Camera.png", camera));
    icons.push_back(icon("Pause.png", pauseBars));
    icons.push_back(icon("Back.png", back));
    icons.push_back(icon("Lock.png", padlock));
    return icons;
}

}  // namespace hm::assetgen
