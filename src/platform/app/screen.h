// The drawable size in pixels and the display's density. The window sets them; tests set
// them directly. A display that reports no density counts as 160 dots an inch (1 dp = 1 px).
// Also whether the screen is kept from dimming while the player looks without touching.
#pragma once

namespace platform {

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
    static void SetDpi(float dotsPerInch);  // 0 or less: the 160 default
    static constexpr float kDefaultDpi = 160;
    // Density-independent pixels for a length in screen pixels.
    static float ToDp(float pixels) { return pixels * kDefaultDpi / dpi(); }
    // In the browser through the page's wake lock; on the desktop through the screen saver.
    static void SetKeptAwake(bool on);
    static bool keptAwake();
};

}  // namespace platform
