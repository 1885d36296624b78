// The UI audit; see layout_audit.h.
#include "support/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/app/screen.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"

namespace hollowmere::testing {

namespace {

using platform::PixelRect;
using platform::SceneObject;

constexpr float kMinTargetDp = 48;
constexpr float kSlack = 0.5f;  // pixels of rounding forgiven

// Names are put in front while climbing to the root, so a label in a button in a panel reads
// "panel/button/label".
std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const platform::Transform* t = object.transform.parent(); t; t = t->parent())
        path = t->object().name + "/" + path;
    return path;
}

std::string Describe(const PixelRect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << "," << r.min.y << " - " << r.max.x << "," << r.max.y << "]";
    return out.str();
}

// Each edge may fall short by up to half a pixel, so a backdrop starting at 0.4 still counts as
// covering the screen.
bool CoversScreen(const PixelRect& r) {
    return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= platform::Screen::width() - kSlack &&
           r.max.y >= platform::Screen::height() - kSlack;
}

// The object's layer: a full-screen backdrop that takes touches, or the canvas's child.
const SceneObject* LayerOf(const SceneObject& object) {
    const SceneObject* topLevel = &object;
    for (const platform::Transform* t = object.transform.parent(); t; t = t->parent()) {
        const SceneObject& above = t->object();
        // The climb stops before topLevel becomes the canvas itself, which leaves it at the
        // canvas's direct child.
        if (above.GetComponent<platform::Canvas>()) break;
        topLevel = &above;
        // The nearest backdrop above wins, so buttons in a modal panel are not compared with those
        // behind it. The object's own image is not considered, as the climb starts at its parent.
        const platform::UiImage* backdrop = above.GetComponent<platform::UiImage>();
        if (backdrop && backdrop->raycastTarget && CoversScreen(platform::UiRect::RectOf(above))) return &above;
    }
    return topLevel;
}

// An object does not count as below itself.
bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const platform::Transform* t = object.transform.parent(); t; t = t->parent())
        if (&t->object() == &ancestor) return true;
    return false;
}

// The shared area must be more than half a pixel wide and high. Spans 0 to 100 and 99.6 to 200
// share 0.4 pixels, so those two count as neighbours.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
}

// The margin applies to the left and right sides alone. With an outer span of 0 to 200 and a
// margin of 8, the inner one may reach from 7.5 to 192.5 once the slack is added.
bool Inside(const PixelRect& inner, const PixelRect& outer, float margin = 0) {
    return inner.min.x >= outer.min.x + margin - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x - margin + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// The layer is worked out once per button, as it is compared again for each pair and each text.
// The object is borrowed from the scene, so a target must not be kept across frames.
struct Target {
    SceneObject* object;
    PixelRect rect;
    const SceneObject* layer;
};

// A full-screen backdrop that takes touches hides everything drawn before it.
bool IsBackdrop(const platform::UiNode& node) {
    // The fade is consulted as well, so a full-screen panel that lets touches through hides
    // nothing from the audit.
    const platform::UiImage* image = node.object->GetComponent<platform::UiImage>();
    return node.hasRect && image && image->raycastTarget && node.fade.catchesRays() && CoversScreen(node.rect);
}

// What the player can see and touch: the UI nodes after the last backdrop.
std::vector<platform::UiNode> Uncovered() {
    std::vector<platform::UiNode> nodes;
    platform::Runtime::Get().system<platform::UiSystem>().ForEachInDrawOrder([&](const platform::UiNode& node) {
        // The list is cleared before the node is added, so the backdrop itself stays as the first
        // entry, followed by what is drawn over it. With several backdrops the last one drawn
        // decides.
        if (IsBackdrop(node)) nodes.clear();
        nodes.push_back(node);
    });
    return nodes;
}

std::vector<Target> VisibleButtons(const std::vector<platform::UiNode>& nodes) {
    // Buttons faded to an alpha of 0.01 or less are left out, as the player cannot see them.
    std::vector<Target> buttons;
    for (const platform::UiNode& node : nodes)
        if (node.hasRect && node.object->GetComponent<platform::UiButton>() && node.fade.alpha > 0.01f)
            buttons.push_back({node.object, node.rect, LayerOf(*node.object)});
    return buttons;
}

void AuditButtons(const std::vector<Target>& buttons, std::vector<std::string>& problems) {
    const PixelRect screen{{0, 0},
                           {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Target& b = buttons[i];
        float shortSideDp = platform::Screen::ToDp(std::min(b.rect.size().x, b.rect.size().y));
        // The small allowance absorbs rounding in the conversion to dp: 47.995 passes, 47.98 is
        // reported.
        if (shortSideDp < kMinTargetDp - 0.01f)
            problems.push_back(PathOf(*b.object) + ": " + std::to_string(shortSideDp) + " dp on its short side");
        if (!Inside(b.rect, screen)) problems.push_back(PathOf(*b.object) + ": off the screen " + Describe(b.rect));
        // Starting at i + 1 visits each pair once, so an overlap is reported a single time.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Target& c = buttons[j];
            // Buttons on different layers may cover one another, and a button nested in another
            // overlaps it by design.
            if (b.layer != c.layer || IsBelow(*b.object, *c.object) || IsBelow(*c.object, *b.object)) continue;
            if (Overlap(b.rect, c.rect))
                problems.push_back(PathOf(*b.object) + " overlaps " + PathOf(*c.object));
        }
    }
}

void AuditTexts(const std::vector<platform::UiNode>& nodes, const std::vector<Target>& buttons,
                std::vector<std::string>& problems) {
    for (const platform::UiNode& node : nodes) {
        platform::UiText* text = node.object->GetComponent<platform::UiText>();
        if (!text || text->text.empty() || node.fade.alpha <= 0.01f) continue;
        PixelRect drawn = text->TextRect();
        std::string path = PathOf(*node.object);
        // A text that is not empty but has no width is reported on its own; the box and button
        // checks would say nothing useful about an empty rectangle.
        if (drawn.size().x <= 0) {
            problems.push_back(path + ": \"" + text->text + "\" draws nothing");
            continue;
        }
        if (!Inside(drawn, node.rect))
            problems.push_back(path + ": \"" + text->text + "\" " + Describe(drawn) + " runs out of its box " +
                               Describe(node.rect));
        const SceneObject* layer = LayerOf(*node.object);
        for (const Target& b : buttons) {
            if (b.layer != layer) continue;
            // A text below the button is its label and must fit inside; any other text of the same
            // layer must stay clear of it.
            if (IsBelow(*node.object, *b.object)) {
                // A label keeps a margin inside its button.
                float margin = std::min(b.rect.size().y * 0.1f, 8.0f);
                // The margin is a tenth of the button's height, at most 8 pixels: 6 for a button
                // 60 pixels high, 8 for one of 120.
                if (!Inside(drawn, b.rect, margin))
                    problems.push_back(path + ": \"" + text->text + "\" fills its button edge to edge");
            } else if (Overlap(drawn, b.rect)) {
                problems.push_back(path + ": \"" + text->text + "\" runs under " + PathOf(*b.object));
            }
        }
    }
}

}  // namespace

std::vector<std::string> AuditVisibleUi() {
    std::vector<std::string> problems;
    // Covered nodes are dropped first and both audits work from the same list, so a button behind
    // a modal panel is not measured or compared with anything.
    std::vector<platform::UiNode> nodes = Uncovered();
    std::vector<Target> buttons = VisibleButtons(nodes);
    AuditButtons(buttons, problems);
    AuditTexts(nodes, buttons, problems);
    return problems;
}

}  // namespace hollowmere::testing
