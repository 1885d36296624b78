// The runner in the browser. The page's animation frames call Step(); a page opened with
// "?step" (the browser tests) runs frames only when its script calls hm_step, at a fixed 1/60 s
// each, so touches land between the same frames on every run. The page's back gesture arrives
// here as the back key.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/app/runner.h"
#include "platform/app/screen.h"
#include "platform/app/services.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/storage/key_value_store.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

Runner* gRunner = nullptr;
int gBackPresses = 0;
bool gOver = false;

// One frame, timed for the page's figures (Module.hmFrameDone).
bool RunFrame() {
    if (gOver) return false;
    double start = emscripten_get_now();
    bool going = gRunner->Step();
    EM_ASM({ if (Module.hmFrameDone) Module.hmFrameDone($0); }, emscripten_get_now() - start);
    if (!going) {
        gOver = true;
        EM_ASM({ if (Module.hmRunOver) Module.hmRunOver(); });
    }
    return going;
}

void AnimationFrame() {
    if (QuitRequested()) {
        // A page cannot close its tab: quitting leaves the game's page the way the player came.
        ClearQuitRequest();
        EM_ASM({ if (Module.hmQuit) Module.hmQuit(); });
    }
    if (!RunFrame()) emscripten_cancel_main_loop();
}

// Each back press is the back key down and up again within the next frame.
void PumpBackPresses(InputSystem& input) {
    for (; gBackPresses > 0; --gBackPresses) {
        input.KeyEvent(Key::Back, true);
        input.KeyEvent(Key::Back, false);
    }
}

// For the page's tests: the object at "Name/Child/...", the first of that name in the scene.
SceneObject* FindByPath(const std::string& path) {
    size_t slash = path.find('/');
    SceneObject* top = Runtime::Get().FindObject(path.substr(0, slash));
    if (!top || slash == std::string::npos) return top;
    return top->Find(path.substr(slash + 1));
}

}  // namespace

int Runner::RunToEnd() {
    gRunner = this;
    Runtime::Get().system<InputSystem>().AddPump(PumpBackPresses);
    EM_ASM({ if (Module.hmStarted) Module.hmStarted(); });
    if (EM_ASM_INT({ return Module.hmStepped ? 1 : 0; })) emscripten_exit_with_live_runtime();
    emscripten_set_main_loop(AnimationFrame, 0, 1);
    return 0;  // not reached: the page's frames go on from here
}

}  // namespace platform

extern "C" {

// Runs up to `frames` frames now (the stepped page); how many ran.
EMSCRIPTEN_KEEPALIVE int hm_step(int frames) {
    int ran = 0;
    while (ran < frames && platform::gRunner && platform::RunFrame()) ++ran;
    return ran;
}

EMSCRIPTEN_KEEPALIVE void hm_back() { ++platform::gBackPresses; }

// Frames run so far.
EMSCRIPTEN_KEEPALIVE double hm_frame_count() { return static_cast<double>(platform::Time::frameCount()); }

EMSCRIPTEN_KEEPALIVE int hm_object_active(const char* path) {
    platform::SceneObject* object = platform::FindByPath(path);
    return object && object->activeInHierarchy() ? 1 : 0;
}

// Where the object at `path` sits on the screen, for the tests' taps: "x y width height", its
// centre in pixels from the bottom left and the screen's size; "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* hm_object_center(const char* path) {
    static std::string text;
    text.clear();
    platform::SceneObject* object = platform::FindByPath(path);
    if (!object || !object->activeInHierarchy()) return text.c_str();
    platform::Vec2 centre = platform::UiRect::RectOf(*object).center();
    text = std::to_string(centre.x) + " " + std::to_string(centre.y) + " " + std::to_string(platform::Screen::width()) +
           " " + std::to_string(platform::Screen::height());
    return text.c_str();
}

// The stored value under `key` in the game's key-value store, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* hm_store_value(const char* key) {
    static std::string value;
    value = platform::Store().Get(key, "");
    return value.c_str();
}


}  // extern "C"
#endif
