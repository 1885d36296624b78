// The developer overlay; see stats_overlay.h.
#include "platform/app/stats_overlay.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/app/allocation_count.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace platform {

namespace {

constexpr int kFramesShown = 30;  // half a second at 60 frames a second
constexpr int kTopOfEverything = 10000;

// Only differences between two readings are used, so the counter's starting point does not matter.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

UiRect* TopLeft(SceneObject& object, Vec2 size) {
    UiRect* rect = object.AddComponent<UiRect>();
    // Both anchors and the pivot sit on the parent's top-left corner. Y grows upwards, so the
    // offset of -12 moves the box down into view.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {12, -12};
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

StatsOverlay::StatsOverlay() {
    Runtime& runtime = Runtime::Get();
    SceneObject* root = runtime.CreateObject("Stats Overlay");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->matchShortSide = true;
    canvas->sortingOrder = kTopOfEverything;
    SceneObject* back = runtime.CreateObject("Stats Back", &root->transform);
    TopLeft(*back, {820, 48});
    UiImage* shade = back->AddComponent<UiImage>();
    shade->color = {0, 0, 0, 0.6f};
    shade->raycastTarget = false;
    SceneObject* text = runtime.CreateObject("Stats Text", &back->transform);
    UiRect* inset = text->AddComponent<UiRect>();
    inset->anchorMin = {0, 0};
    inset->anchorMax = {1, 1};
    inset->sizeDelta = {-16, -8};
    label_ = text->AddComponent<UiText>();
    label_->fontSize = 30;
    label_->alignment = TextAnchor::MiddleLeft;
    label_->color = {0.7f, 1, 0.7f, 1};
    // Zeros stand here until the first full batch of frames has been averaged.
    label_->SetText(Line(0, 0, 0, 0));
    runtime.MarkPersistent(root);
    lastAllocations_ = HeapAllocations();
}

const std::string& StatsOverlay::text() const { return label_->text; }

std::string StatsOverlay::Line(double frameMs, double logicMs, double drawCalls, double allocations) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %.1f ms | logic %.2f ms | %.0f draw calls | %.1f allocations", frameMs,
                  logicMs, drawCalls, allocations);
    return line;
}

// Runs first thing in a frame, so it reads the figures of the frame before.
void StatsOverlay::BeginFrame() {
    double now = Seconds();
    std::uint64_t allocations = HeapAllocations();
    // The first call has no earlier frame to measure and only sets the baselines, so the first
    // averages appear on call 31.
    if (lastStart_ >= 0) {
        frameSum_ += now - lastStart_;
        logicSum_ += Runtime::Get().lastFrameTimes().logic;
        drawSum_ += Renderer::Get().stats().drawCalls;
        // Redrawing the label allocates, so that frame is left out of this sum alone. Allocations
        // therefore need their own divisor: after the first batch, 29 of every 30 frames count.
        if (!relabelled_) {
            allocationSum_ += static_cast<double>(allocations - lastAllocations_);
            ++allocationFrames_;
        }
        ++frames_;
    }
    // Cleared before Show(), which sets it again for the frame now starting; the other way round
    // the mark would be lost.
    relabelled_ = false;
    if (frames_ == kFramesShown) Show();
    lastStart_ = now;
    // Read again rather than reusing the count from above, so that what Show() has just allocated
    // is not charged to this frame.
    lastAllocations_ = HeapAllocations();
}

void StatsOverlay::Show() {
    double n = frames_;
    // The sums are in seconds and the label in milliseconds: 0.5 s over 30 frames gives 16.7 ms.
    label_->SetText(Line(frameSum_ / n * 1000, logicSum_ / n * 1000, drawSum_ / n,
                         allocationFrames_ > 0 ? allocationSum_ / allocationFrames_ : 0));
    relabelled_ = true;
    // Every sum restarts together with its divisor, so each batch stands alone and old frames
    // never weigh on new figures.
    frames_ = allocationFrames_ = 0;
    frameSum_ = logicSum_ = drawSum_ = allocationSum_ = 0;
}

}  // namespace platform
