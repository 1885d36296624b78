// The drawable size in pixels. The window sets it; tests set it directly.
#pragma once

namespace platform {

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace platform
