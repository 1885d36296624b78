// The developer overlay (--stats): frame time, logic time, draw calls and heap allocations
// a frame, averaged over half a second and shown in the screen's top-left corner over
// everything, letting every touch through. It lives across scene changes. The frames in
// which its own label is redrawn are left out of the allocation count.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/runtime.h"

namespace platform {

class UiText;

class StatsOverlay : public Subsystem {
public:
    StatsOverlay();
    void BeginFrame() override;

    // The label's text as last shown (for tests).
    const std::string& text() const;

    // One line of the figures, as the label shows it.
    static std::string Line(double frameMs, double logicMs, double drawCalls, double allocations);

private:
    void Show();

    UiText* label_ = nullptr;
    double lastStart_ = -1;
    std::uint64_t lastAllocations_ = 0;
    bool relabelled_ = false;  // the label changed in the frame just measured
    int frames_ = 0, allocationFrames_ = 0;
    double frameSum_ = 0, logicSum_ = 0, drawSum_ = 0, allocationSum_ = 0;
};

}  // namespace platform
