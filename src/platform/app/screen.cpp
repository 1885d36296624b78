// Drawable size; see screen.h.
#include "platform/app/screen.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
int gWidth = 1280;
int gHeight = 720;
float gDpi = Screen::kDefaultDpi;
bool gKeptAwake = false;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
    // A closed window reports a drawable size of 0 by 0, which is stored here as 1 by 1, so code
    // that divides by the width or height never meets zero.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
float Screen::dpi() { return gDpi; }
// ToDp() divides by this value, so it has to stay above zero.
void Screen::SetDpi(float dotsPerInch) { gDpi = dotsPerInch > 0 ? dotsPerInch : kDefaultDpi; }

void Screen::SetKeptAwake(bool on) {
    gKeptAwake = on;
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.hmKeepAwake) Module.hmKeepAwake(!!$0); }, on ? 1 : 0);
#else
    // Before SDL's video is up only the flag changes, and keptAwake() still reports it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
#endif
}

bool Screen::keptAwake() { return gKeptAwake; }

}  // namespace platform
