// Label rasterising and placement; see ui_text.h.
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Turns a label into a texture and a place on the screen, rasterising again only when something it
// depends on has changed. CurrentKey gathers the style and box in pixels, and Refresh compares
// that key and the text with the last render. The accessors and TextRect each call Refresh first,
// so callers need no set order.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
// Value 5 gives row 1 and column 2, middle right.
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

LineAlign LineAlignOf(TextAnchor a) {
    static const LineAlign byColumn[] = {LineAlign::Left, LineAlign::Center, LineAlign::Right};
    return byColumn[Column(a)];
}

}  // namespace

UiText::Key UiText::CurrentKey() const {
    const UiRect* r = rect();
    float scale = r ? r->scaleFactor() : 1.0f;
    Key key;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    key.bold = bold;
    PixelRect box = r ? r->ScreenRect() : PixelRect{};
    // Rounded down so that the wrap width never exceeds the box.
    key.wrapWidth = r ? static_cast<int>(std::floor(box.size().x)) : 0;
    if (bestFit && r) {
        // Height enters the key only for bestFit; otherwise a change of height alone causes no new
        // render.
        key.boxHeight = static_cast<int>(std::floor(box.size().y));
        key.minPixelSize = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));
    }
    key.alignment = alignment;
    return key;
}

void UiText::Refresh() {
    Key key = CurrentKey();
    if (hasRendered_ && key == rendered_ && text == renderedText_) return;
    int size = key.pixelSize;
    if (key.boxHeight > 0)
        size = FitPixelSize(text, TextStyle{size, key.bold}, key.wrapWidth, key.boxHeight, key.minPixelSize);
    drawnPixelSize_ = size;
    image_ = RenderText(text, TextStyle{size, key.bold}, key.wrapWidth, LineAlignOf(key.alignment));
    // Recorded before the validity check, so a text that yields no image is not rendered again on
    // every call.
    rendered_ = key;
    renderedText_ = text;
    hasRendered_ = true;
    if (!image_.Valid()) return;
    if (texture_) texture_->Update(image_);
    else texture_ = std::make_unique<Texture>(image_);
}

int UiText::drawnPixelSize() {
    Refresh();
    return drawnPixelSize_;
}

const Image& UiText::Rasterised() {
    Refresh();
    return image_;
}

Texture* UiText::texture() {
    Refresh();
    // texture_ may still hold an earlier picture, so the current image decides.
    return image_.Valid() ? texture_.get() : nullptr;
}

// The text block sits in the rectangle by the anchor's row and column; it may overflow
// vertically (a long text is not cut off).
PixelRect UiText::TextRect() {
    Refresh();
    const UiRect* r = rect();
    if (!r || !image_.Valid()) return {};
    PixelRect box = r->ScreenRect();
    Vec2 size(static_cast<float>(image_.width), static_cast<float>(image_.height));
    Vec2 slack = box.size() - size;
    float x = box.min.x + slack.x * static_cast<float>(Column(alignment)) * 0.5f;
    // The row is flipped because y grows upwards: upper takes the full slack. A 60 pixel text in a
    // 40 pixel box has slack -20, so its top edges meet and it overflows below.
    float y = box.min.y + slack.y * static_cast<float>(2 - Row(alignment)) * 0.5f;
    // Whole pixels keep the texels in line with the screen's pixels, so the glyphs stay sharp.
    Vec2 min(std::round(x), std::round(y));
    return {min, min + size};
}

REGISTER_COMPONENT(UiText, UiGraphic, FIELD(text), FIELD(fontSize), FIELD(alignment), FIELD(bold), FIELD(bestFit),
                   FIELD(minFontSize));

}  // namespace platform
