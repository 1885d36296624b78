// Drawable size; see screen.h.
#include "platform/app/screen.h"

namespace platform {

namespace {
int gWidth = 1280;
int gHeight = 720;
float gDpi = Screen::kDefaultDpi;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
float Screen::dpi() { return gDpi; }
void Screen::SetDpi(float dotsPerInch) { gDpi = dotsPerInch > 0 ? dotsPerInch : kDefaultDpi; }

}  // namespace platform
