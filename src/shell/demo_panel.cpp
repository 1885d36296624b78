// The demo panel's button handler; see demo_panel.h.
#include "shell/demo_panel.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_text.h"

namespace hollowmere {

// Counts every click, then plays the sound and rewrites the label where those are set; a null one
// is skipped without affecting the count.
void DemoPanel::OnButtonClicked() {
    ++clicks_;
    if (clickSound) clickSound->Play();
    if (label) label->SetText("Clicked " + std::to_string(clicks_) + " time(s)");
}

REGISTER_COMPONENT(DemoPanel, platform::Component, FIELD(label), FIELD(clickSound), OPERATION(OnButtonClicked));

}  // namespace hollowmere
