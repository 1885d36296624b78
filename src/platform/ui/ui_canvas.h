// Canvas: the root of a screen-space UI. Its rectangle is the whole screen; one canvas unit
// is scaleFactor() pixels, blended in log space between the width and height ratios of the
// screen to the reference resolution, so a layout made for one screen keeps its proportions.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0: follow the width ratio, 1: the height ratio
    // Scale by the screen's short side against the reference's short side instead, so that
    // the short side is always the same number of canvas units, upright or across.
    bool matchShortSide = false;
    int sortingOrder = 0;          // canvases draw in rising order; later ones lie on top

    float scaleFactor() const;
    static float ScaleFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);
    static float ShortSideScaleFor(Vec2 screenSize, Vec2 referenceResolution);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace platform
