// Costs of the UI work done every frame or on every change: the over-UI question asked for a
// touch against a screen of panels, and a label re-rasterised after SetText.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/runtime.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace {

using namespace platform;

// A canvas with `panels` panels of eight buttons each, every button with an image.
void BuildScreen(Runtime& runtime, int panels) {
    SceneObject* canvas = runtime.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        SceneObject* panel = runtime.CreateObject("Panel", &canvas->transform);
        auto* rect = panel->AddComponent<UiRect>();
        // Five panels to a row, with integer division giving the row: p = 7 is column 2, row 1,
        // hence (0, -200). Twenty-five panels fill rows from -400 to 400.
        rect->SetAnchoredPosition({static_cast<float>(p % 5) * 300 - 600, static_cast<float>(p / 5) * 200 - 400});
        rect->SetSizeDelta({280, 180});
        panel->AddComponent<UiImage>();
        for (int b = 0; b < 8; ++b) {
            SceneObject* button = runtime.CreateObject("Button", &panel->transform);
            auto* r = button->AddComponent<UiRect>();
            // Two rows of four, centred on the panel's own origin: b = 5 is column 1, row 1, hence
            // (-30, 30). The 60 spacing leaves gaps of 10 between the 50-wide buttons.
            r->SetAnchoredPosition({static_cast<float>(b % 4) * 60 - 90, static_cast<float>(b / 4) * 60 - 30});
            r->SetSizeDelta({50, 50});
            button->AddComponent<UiImage>();
            button->AddComponent<UiButton>();
        }
    }
}

void BM_OverUiQuery(benchmark::State& state) {
    Screen::SetSize(1920, 1080);
    Runtime runtime;
    BuildScreen(runtime, static_cast<int>(state.range(0)));
    UiSystem& ui = runtime.system<UiSystem>();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the touch along the screen's middle height in steps of 37, reaching 1924 before
        // it returns to 0, so the queries meet panels, buttons and gaps rather than one fixed
        // point.
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(ui.IsOverUi({x, 540}));
    }
}
// With nine images per panel, these sizes give 45 and 225 images under the canvas.
BENCHMARK(BM_OverUiQuery)->Arg(5)->Arg(25);

void BM_LabelSetTextAndRasterise(benchmark::State& state) {
    Screen::SetSize(1920, 1080);
    Runtime runtime;
    SceneObject* canvas = runtime.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* labelObject = runtime.CreateObject("Label", &canvas->transform);
    labelObject->AddComponent<UiRect>()->SetSizeDelta({800, 200});
    auto* label = labelObject->AddComponent<UiText>();
    label->fontSize = 48;
    int i = 0;
    for (auto _ : state) {
        // The count makes each text differ from the last, so a raster kept for the previous text
        // cannot serve again.
        label->SetText("Clicked " + std::to_string(++i) + " time(s)");
        // No frame runs in this loop, so asking for the raster here is what brings that work into
        // the timing.
        benchmark::DoNotOptimize(label->Rasterised().width);
    }
}
BENCHMARK(BM_LabelSetTextAndRasterise);

}  // namespace
