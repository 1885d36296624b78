// The game's window and its OpenGL context (3.3 core), as a runtime subsystem.
// The window is the only source of real input: each frame it drains the system's events
// into the input system, and it keeps Screen at the drawable size. Without an open window
// nothing is drawn, so logic runs (and is tested) with no GL at all.
#pragma once

#include <string>

#include "platform/scene/runtime.h"

namespace platform {

class InputSystem;

class Window : public Subsystem {
public:
    Window() = default;
    ~Window() override;

    // Opens the window of the running runtime (resizable, vsync off: the runner paces frames)
    // and makes its context current; returns it, or null with a logged reason. A second call
    // returns the window already open.
    static Window* Open(int width, int height, const std::string& title);
    // Multisampling asked of windows opened from now on: a number of samples, 0 for none, or
    // kDefaultSamples: 4 on a display, none on the headless offscreen driver (where samples
    // would only be emulated in memory). A platform that refuses samples gets a plain window.
    static constexpr int kDefaultSamples = -1;
    static void RequestSamples(int samples);
    // The running runtime's open window, or null.
    static Window* Current();

    bool isOpen() const { return window_ != nullptr; }
    int drawableWidth() const;
    int drawableHeight() const;
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    // Asks for a new window size; Screen follows when the system reports the change.
    // The screen takes the new size at once.
    void Resize(int width, int height);
    // While muted, the window's own touches, mouse and keys are dropped (a replay runs).
    void MuteInput(bool muted) { inputMuted_ = muted; }

    // True when what is drawn into the window at that size is still there after the swap, so
    // the frame can be drawn into it directly and read back from it: the headless driver's
    // surface is a pixel buffer, which a swap leaves as it is, but it keeps its opening size.
    bool KeepsFrameAt(int width, int height) const;

    void SwapBuffers();
    void AfterDraw() override { SwapBuffers(); }

private:
    bool OpenNow(int width, int height, const std::string& title);
    void Close();
    void Pump(InputSystem& input);
    void UpdateScreenSize();

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool pumpAdded_ = false;
    bool inputMuted_ = false;
    int keptWidth_ = 0, keptHeight_ = 0;  // the size of a surface that keeps its frame
};

}  // namespace platform
