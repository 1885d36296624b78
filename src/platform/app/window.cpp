// The SDL window, its GL context and the event pump; see window.h.
// Headless runs use SDL's "offscreen" video driver, which makes real GL contexts through
// EGL (Mesa llvmpipe here), so tests and screenshots draw exactly as the game does.
#include "platform/app/window.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif
#include "platform/render/gl.h"

#include <algorithm>
#include <string>

#include "platform/render/gl_util.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/app/screen.h"
#include "platform/app/services.h"

namespace platform {

namespace {

SDL_Window* AsWindow(void* p) { return static_cast<SDL_Window*>(p); }

constexpr int kDisplaySamples = 4;
int requestedSamples = Window::kDefaultSamples;

bool OnOffscreenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) == "offscreen";
}

int SamplesToAsk() {
    if (requestedSamples != Window::kDefaultSamples) return std::max(0, requestedSamples);
#ifdef __EMSCRIPTEN__
    // WebGL resolves a multisampled page canvas only into a buffer of its exact format, which
    // the frame's readable copy is not; the canvas is plain and the renderer multisamples its
    // own screen target instead (see render/frame.cpp).
    return 0;
#endif
    return OnOffscreenDriver() ? 0 : kDisplaySamples;
}

// A window the renderer draws into directly needs depth: a multisampled one, and the headless
// driver's (see Window::KeepsFrameAt). Another plain window is only copied into from the
// renderer's own target.
void RequestContextAttributes(int samples) {
    bool depth = samples > 0 || OnOffscreenDriver();
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depth ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

bool MakeWindow(const std::string& title, int width, int height, int samples, SDL_Window*& window,
                SDL_GLContext& context, std::string& error) {
    RequestContextAttributes(samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}

// The game keeps running in the background: nothing blocks or pauses on focus loss.
void SetRunInBackgroundHints() {
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Back; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        default: return false;
    }
}

}  // namespace

Window::~Window() { Close(); }

Window* Window::Open(int width, int height, const std::string& title) {
    Window& window = Runtime::Get().system<Window>();
    if (window.isOpen()) return &window;
    return window.OpenNow(width, height, title) ? &window : nullptr;
}

void Window::RequestSamples(int samples) { requestedSamples = samples; }

Window* Window::Current() {
    if (!Runtime::Exists()) return nullptr;
    Window* window = Runtime::Get().findSystem<Window>();
    return window && window->isOpen() ? window : nullptr;
}

bool Window::OpenNow(int width, int height, const std::string& title) {
    SetRunInBackgroundHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(std::string("cannot start video: ") + SDL_GetError());
        return false;
    }
    SDL_Window* w = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    int samples = SamplesToAsk();
    bool made = MakeWindow(title, width, height, samples, w, context, error) ||
                (samples > 0 && MakeWindow(title, width, height, 0, w, context, error));
    if (!made) {
        Log(error);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = w;
    context_ = context;
    SDL_GL_MakeCurrent(w, context);
    SDL_GL_SetSwapInterval(0);
    gl::NoteContextCreated();
    // SDL's headless driver draws into an EGL pixel buffer made at the opening size; it is
    // never resized with the window.
    if (OnOffscreenDriver()) SDL_GL_GetDrawableSize(w, &keptWidth_, &keptHeight_);
    UpdateScreenSize();
    Runtime::Get().system<Renderer>();  // an open window is drawn into every frame
    if (!pumpAdded_) {
        Runtime::Get().system<InputSystem>().AddPump([this](InputSystem& input) { Pump(input); });
        pumpAdded_ = true;
    }
    return true;
}

void Window::Close() {
    if (!window_) return;
    gl::NoteContextDestroyed();
    SDL_GL_MakeCurrent(AsWindow(window_), nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(AsWindow(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    window_ = nullptr;
    context_ = nullptr;
    keptWidth_ = keptHeight_ = 0;
}

bool Window::KeepsFrameAt(int width, int height) const {
    return window_ && keptWidth_ > 0 && width == keptWidth_ && height == keptHeight_;
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(AsWindow(window_), &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(AsWindow(window_), &w, &h);
    return h;
}

// The density comes from the display the window is on; offscreen and some desktops report
// none, which leaves the 160 default. In the browser a CSS pixel is a density-independent
// pixel, as phones' browsers size them (SDL would count it as a 96 dpi dot).
void Window::UpdateScreenSize() {
    Screen::SetSize(drawableWidth(), drawableHeight());
#ifdef __EMSCRIPTEN__
    Screen::SetDpi(Screen::kDefaultDpi * static_cast<float>(emscripten_get_device_pixel_ratio()));
    return;
#endif
    float diagonal = 0;
    int display = window_ ? SDL_GetWindowDisplayIndex(AsWindow(window_)) : -1;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) diagonal = 0;
    Screen::SetDpi(diagonal);
}

void Window::SetFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(AsWindow(window_), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
    UpdateScreenSize();
}

void Window::Resize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(AsWindow(window_), width, height);
    UpdateScreenSize();
}

void Window::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(AsWindow(window_));
}

// Window coordinates are points; the game works in drawable pixels from the bottom-left,
// at pixel centres.
void Window::Pump(InputSystem& input) {
    if (!window_) return;
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(AsWindow(window_), &pointsW, &pointsH);
    auto toPixels = [&](int x, int y) {
        float sx = static_cast<float>(drawableWidth()) / static_cast<float>(pointsW > 0 ? pointsW : 1);
        float sy = static_cast<float>(drawableHeight()) / static_cast<float>(pointsH > 0 ? pointsH : 1);
        return Vec2((static_cast<float>(x) + 0.5f) * sx, static_cast<float>(drawableHeight()) - (static_cast<float>(y) + 0.5f) * sy);
    };
    auto fingerPixels = [&](float nx, float ny) {
        return Vec2(nx * static_cast<float>(drawableWidth()), (1.0f - ny) * static_cast<float>(drawableHeight()));
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (inputMuted_ && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
        switch (e.type) {
            case SDL_QUIT: RequestQuit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.MouseButton(e.type == SDL_MOUSEBUTTONDOWN, toPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.MouseMove(toPixels(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                input.FingerDown(static_cast<int>(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.FingerMove(static_cast<int>(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.FingerUp(static_cast<int>(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                bool down = e.type == SDL_KEYDOWN;
                if (down && e.key.keysym.sym == SDLK_F11) {
                    SetFullscreen(!fullscreen_);
                    break;
                }
                Key key;
                if (MapKey(e.key.keysym.sym, key)) input.KeyEvent(key, down);
                break;
            }
            default: break;
        }
    }
}

}  // namespace platform
