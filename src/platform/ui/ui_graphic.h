// UiGraphic: what images and texts share, a colour and whether the element catches taps.
// A graphic with a transparent colour still catches taps (invisible blockers are made so);
// only a fade group's alpha or flags take an element out of hit tests.
#pragma once

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class UiRect;

class UiGraphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    UiRect* rect() const;

protected:
    UiGraphic() = default;  // only images and texts are made
};

}  // namespace platform
