// Signed-distance shapes and the rasteriser that turns them into anti-aliased RGBA icons.
// Shapes are designed on a square of "units" centred on the origin with y pointing down; the
// colour is white in every pixel and only alpha carries the shape, so tinting and filtering never
// pull in dark fringes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hm::assetgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major, top row first, straight alpha
};

struct Vec {
    double x;
    double y;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec a) { return std::sqrt(dot(a, a)); }

inline Vec rotate(Vec p, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

namespace sdf {

inline double circle(Vec p, Vec centre, double radius) { return length(p - centre) - radius; }

// Axis-aligned box with rounded corners; half is the half-extent including the rounding.
inline double roundedBox(Vec p, Vec centre, Vec half, double radius) {
    const Vec q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
    const Vec outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

inline double capsule(Vec p, Vec a, Vec b, double radius) {
    const Vec pa = p - a, ba = b - a;
    const double h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - radius;
}

inline double ring(Vec p, Vec centre, double radius, double thickness) {
    return std::fabs(length(p - centre) - radius) - thickness * 0.5;
}

// Exact distance to a simple polygon, negative inside (even-odd crossing test).
inline double polygon(Vec p, const std::vector<Vec>& v) {
    double nearest = dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec e = v[j] - v[i], w = p - v[i];
        const double h = std::clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        const Vec gap = w - e * h;
        nearest = std::min(nearest, dot(gap, gap));
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
    }
    return (inside ? -1.0 : 1.0) * std::sqrt(nearest);
}

inline double unite(double a, double b) { return std::min(a, b); }
inline double subtract(double a, double b) { return std::max(a, -b); }
inline double intersect(double a, double b) { return std::max(a, b); }

// Union that fillets the joint over roughly k units.
inline double smoothUnite(double a, double b, double k) {
    const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return b + (a - b) * h - k * h * (1.0 - h);
}

}  // namespace sdf

// Renders a square image; distance is evaluated at pixel centres and the edge ramps over
// edgePixels, so 1 gives a crisp anti-aliased outline and larger values a soft glow-like edge.
template <typename Shape>
Image rasterise(int size, double designUnits, Shape shape, double edgePixels = 1.0) {
    Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 255)};
    const double unitsPerPixel = designUnits / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec p{(x + 0.5) * unitsPerPixel - designUnits * 0.5, (y + 0.5) * unitsPerPixel - designUnits * 0.5};
            const double distancePixels = shape(p) / unitsPerPixel;
            const double coverage = std::clamp(0.5 - distancePixels / edgePixels, 0.0, 1.0);
            image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0));
        }
    }
    return image;
}

}  // namespace hm::assetgen
