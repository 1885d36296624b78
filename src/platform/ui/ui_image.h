// UiImage: a picture, or a plain colour quad when it has no sprite, filling its UiRect.
// With sliceBorder > 0 the picture is drawn in nine parts: corners keep their size (that many
// sprite pixels become that many canvas units) and edges and middle stretch, for panels.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class UiImage : public UiGraphic {
public:
    SpriteRef sprite;             // none: a plain colour quad
    bool preserveAspect = false;  // fit the picture's proportions inside the rectangle
    float sliceBorder = 0;        // sprite pixels kept unstretched at each edge; 0: stretch all

    void SetSprite(SpriteRef s) { sprite = std::move(s); }
    // Where the picture lands on the screen: the rectangle, narrowed when preserveAspect.
    PixelRect DrawRect() const;
    // The same inside a given rectangle (the UI system has it at hand while drawing).
    PixelRect DrawRectIn(const PixelRect& box) const;
};

}  // namespace platform
