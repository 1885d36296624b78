// Pictures of the engine room: a tick for the keypad's enter key and three flame shapes
// that the furnace cycles through. White on transparent like every picture; the room tints.
#include <cmath>

#include "pictures.h"

namespace hm::assetgen {
namespace {

using namespace sdf;

constexpr int kSize = 128;

double tick(Vec p) { return unite(capsule(p, {-36, 2}, {-10, 28}, 10), capsule(p, {-10, 28}, {38, -30}, 10)); }

// A teardrop leaning by `sway` units at its tip, with a smaller tongue inside cut out.
double flame(Vec p, double sway, double height) {
    const Vec base{0, 34};
    const Vec tip{sway, 34 - height};
    const double body = smoothUnite(circle(p, base, 27), polygon(p, {{-25, 24}, tip, {25, 24}}) - 3.0, 10.0);
    const Vec inner{sway * 0.5, 44 - height * 0.55};
    const double tongue =
        smoothUnite(circle(p, {sway * 0.15, 42}, 12), polygon(p, {{-11, 38}, inner, {11, 38}}) - 1.0, 6.0);
    return subtract(body, tongue);
}

}  // namespace

std::vector<NamedPicture> drawEngineRoomPictures() {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"Check.png", rasterise(kSize, kSize, tick, 1.0)});
    const double sways[] = {-10, 6, 14};
    const double heights[] = {78, 90, 70};
    for (int i = 0; i < 3; ++i) {
        const double sway = sways[i], height = heights[i];
        pictures.push_back({"Flame" + std::to_string(i) + ".png",
                            rasterise(kSize, kSize, [=](Vec p) { return flame(p, sway, height); }, 1.0)});
    }
    return pictures;
}

}  // namespace hm::assetgen
