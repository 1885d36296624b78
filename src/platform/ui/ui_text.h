// UiText: a label drawn inside its UiRect, wrapped to the rectangle's width. The text is
// rasterised lazily, on first use after any change of text, size, weight or width (so
// SetText costs nothing until the label is drawn), into one texture kept by the label.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/font.h"
#include "platform/scene/registry.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"

namespace platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
REGISTER_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)

class UiText : public UiGraphic {
public:
    UiText() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;

    void SetText(std::string value) { text = std::move(value); }

    // The rasterised text (white, coverage in alpha; width 0 when there is nothing to show),
    // brought up to date first.
    const Image& Rasterised();
    // The texture of the rasterised text, or null when there is nothing to show.
    Texture* texture();
    // Where the rasterised text lands on the screen, in whole pixels.
    PixelRect TextRect();

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    void Refresh();

    Key rendered_;
    bool hasRendered_ = false;
    Image image_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace platform
