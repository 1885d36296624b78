// Image placement; see ui_image.h.
#include "platform/ui/ui_image.h"

#include "platform/scene/registry.h"

namespace platform {

namespace {

// The largest rectangle of the picture's proportions centred in `box`.
PixelRect FitAspect(const PixelRect& box, float pictureAspect) {
    Vec2 size = box.size();
    // An empty box or a zero aspect would lead to a division by zero below, so the box comes back
    // unchanged.
    if (size.x <= 0 || size.y <= 0 || pictureAspect <= 0) return box;
    // The tighter side decides: a 200x100 box with aspect 1 gives 100x100, which then starts 50
    // pixels in from the left.
    Vec2 fitted = size.x / size.y > pictureAspect ? Vec2(size.y * pictureAspect, size.y)
                                                  : Vec2(size.x, size.x / pictureAspect);
    Vec2 min = box.center() - fitted * 0.5f;
    return {min, min + fitted};
}

}  // namespace

PixelRect UiImage::DrawRect() const {
    const UiRect* r = rect();
    return r ? DrawRectIn(r->ScreenRect()) : PixelRect{};
}

PixelRect UiImage::DrawRectIn(const PixelRect& box) const {
    // A texture of width 0 passes this test, but its aspect of 0 makes FitAspect return the box.
    if (!preserveAspect || !sprite || !sprite->texture || sprite->texture->height() == 0) return box;
    float aspect = static_cast<float>(sprite->texture->width()) / static_cast<float>(sprite->texture->height());
    return FitAspect(box, aspect);
}

REGISTER_COMPONENT(UiImage, UiGraphic, FIELD(sprite), FIELD(preserveAspect), FIELD(sliceBorder));

}  // namespace platform
