// See vibration.h. The desktop opens its haptic device on the first buzz and keeps it.
#include "platform/app/vibration.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace platform {

namespace {

std::function<void(int)>& Vibrator() {
    static std::function<void(int)> vibrator;
    return vibrator;
}

#ifndef __EMSCRIPTEN__
// The first haptic device that can rumble, or null; looked for once.
SDL_Haptic* Rumbler() {
    static SDL_Haptic* haptic = [] () -> SDL_Haptic* {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
        SDL_Haptic* device = SDL_HapticOpen(0);
        if (device && SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return device;
        if (device) SDL_HapticClose(device);
        return nullptr;
    }();
    return haptic;
}
#endif

}  // namespace

void SetVibrator(std::function<void(int)> vibrator) { Vibrator() = std::move(vibrator); }

void Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (Vibrator()) return Vibrator()(milliseconds);
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.hmVibrate) Module.hmVibrate($0); }, milliseconds);
#else
    if (SDL_Haptic* haptic = Rumbler()) SDL_HapticRumblePlay(haptic, 0.6f, static_cast<Uint32>(milliseconds));
#endif
}

}  // namespace platform
