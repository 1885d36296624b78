// Text rasterising with the game's two faces (DejaVu Sans regular and bold) through SDL_ttf.
// Text becomes a white picture whose alpha is the glyph coverage, so one texture can be
// drawn in any colour. Lines are wrapped here, word by word, not by the font library.
#pragma once

#include <string>
#include <vector>

#include "platform/render/image.h"

namespace platform {

enum class LineAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 24;  // the em size in screen pixels
    bool bold = false;
};

// False (with one logged line) if the font library or the face cannot be opened.
bool FontAvailable(TextStyle style);
int LineHeight(TextStyle style);
int MeasureWidth(const std::string& utf8, TextStyle style);

// Breaks text into lines no wider than maxWidth pixels (0 or less: only at '\n'). Words
// longer than a line are broken between characters.
std::vector<std::string> WrapLines(const std::string& utf8, TextStyle style, int maxWidth);

// The largest pixel size, from style.pixelSize down to minPixelSize, at which the text wrapped to
// maxWidth keeps every word whole on its line and stands no taller than maxHeight. When even the
// smallest does not fit, the smallest.
int FitPixelSize(const std::string& utf8, TextStyle style, int maxWidth, int maxHeight, int minPixelSize);

// The wrapped lines stacked top to bottom, each aligned within the widest. Empty text (or a
// missing font) gives an empty picture (width 0).
Image RenderText(const std::string& utf8, TextStyle style, int maxWidth, LineAlign align);

}  // namespace platform
