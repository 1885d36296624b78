// UiText: a label drawn inside its UiRect, wrapped to the rectangle's width and, with bestFit
// (the default), shrunk until every word fits a line and the block fits the height. The text is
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
    bool bestFit = true;       // shrink to fit the box instead of running over it
    float minFontSize = 12;    // canvas units; bestFit stops here

    void SetText(std::string value) { text = std::move(value); }

    // The rasterised text (white, coverage in alpha; width 0 when there is nothing to show),
    // brought up to date first.
    const Image& Rasterised();
    // The texture of the rasterised text, or null when there is nothing to show.
    Texture* texture();
    // Where the rasterised text lands on the screen, in whole pixels.
    PixelRect TextRect();
    // The pixel size the text is drawn at after fitting.
    int drawnPixelSize();

private:
    // What the text was rasterised with besides the text itself, which is compared in place
    // (a copy every frame would allocate).
    struct Key {
        int pixelSize = 0;
        int minPixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        int boxHeight = 0;  // 0: no limit
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    void Refresh();

    Key rendered_;
    std::string renderedText_;
    bool hasRendered_ = false;
    int drawnPixelSize_ = 0;
    Image image_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace platform
