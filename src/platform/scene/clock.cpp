// Frame clock; see clock.h.
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace platform {

// Advances the frame count, picks this frame's duration and adds it to game time, which the static
// Time functions read from the running game's clock.
void Clock::BeginFrame(double realSeconds) {
    ++frame_;
    if (fixedStep_) {
        delta_ = step_;
    } else {
        double elapsed = lastReal_ < 0 ? 1.0 / targetFrameRate_ : realSeconds - lastReal_;
        // A 0.5 s stall counts as 0.1 s.
        delta_ = static_cast<float>(std::clamp(elapsed, 0.0, double(kMaxDelta)));
    }
    lastReal_ = realSeconds;
    time_ += delta_;
}

double Time::time() { return Runtime::Get().clock().time(); }
float Time::deltaTime() { return Runtime::Get().clock().deltaTime(); }
uint64_t Time::frameCount() { return Runtime::Get().clock().frameCount(); }

}  // namespace platform
