// Hit tests, taps and the drawing pass over the canvases; see ui_system.h.
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/render/gl_util.h"
#include "platform/input/input.h"
#include "platform/math/sort.h"
#include "platform/render/renderer.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace platform {

namespace {

// Whether something on the object takes part in hit tests at all.
bool CatchesTaps(const SceneObject& object) {
    // One catching component is enough. A graphic with raycastTarget off does not end the search,
    // since a button on the same object may still catch the tap.
    for (const auto& c : object.components()) {
        if (!c->enabled) continue;
        if (const auto* g = dynamic_cast<const UiGraphic*>(c.get())) {
            if (g->raycastTarget) return true;
        } else if (dynamic_cast<const UiButton*>(c.get())) {
            // Interactability is not asked here, so a button that cannot be clicked still covers
            // what lies behind it.
            return true;
        }
    }
    return false;
}

Color Tinted(Color c, Color by, float alpha) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a * alpha}; }

}  // namespace

// The input system comes first, so its BeginFrame has run when ours does.
UiSystem::UiSystem() {
    InputSystem& input = Runtime::Get().system<InputSystem>();
    input.SetOverUiTest([this](Vec2 p) { return IsOverUi(p); });
    Runtime::Get().system<Renderer>().SetUiDrawer([this] { Paint(); });
}

// Defined here because the header only declares UiPainter, and deleting it through unique_ptr
// needs the full type.
UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas* canvas) {
    // A canvas listed twice would be walked and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

void UiSystem::Forget(const UiButton* button) {
    // Keeps the release in BeginFrame from using a button that has reported itself gone.
    if (pressed_ == button) pressed_ = nullptr;
}

// --- traversal ---

const std::vector<Canvas*>& UiSystem::RootCanvasesInOrder() const {
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    for (Canvas* c : canvases_) {
        const Transform* parent = c->object().transform.parent();
        // A nested canvas is reached by Visit through the canvas above it; as a root too it would
        // be drawn twice.
        bool nested = parent && parent->object().GetComponentInParent<Canvas>();
        if (!nested && c->isActiveAndEnabled()) roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder stay in the order of canvases_ and the later one
    // ends up on top.
    StableSortInPlace(roots, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

// Rectangles are placed on the way down, so each is worked out once per walk.
void UiSystem::Visit(SceneObject& object, const UiNode& parent,
                     const std::function<void(const UiNode&)>& visit) const {
    // Returning before the children are walked hides the whole subtree.
    if (!object.activeSelf()) return;
    UiNode node;
    node.object = &object;
    node.fade = UiFadeGroup::Apply(object, parent.fade);
    node.scale = parent.scale;
    // Without a UiRect the object hands its parent's rectangle on to its children, while hasRect
    // stays false and keeps the object itself from being drawn or hit.
    node.rect = parent.rect;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        // A nested canvas starts again from the full screen at its own scale; only the fade
        // carries over from above.
        node.scale = canvas->scaleFactor();
        node.rect = {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    } else if (const UiRect* rect = object.GetComponent<UiRect>()) {
        node.rect = rect->PlaceIn(parent.rect, parent.scale);
        node.hasRect = true;
    }
    // Parents come before children and earlier siblings before later ones, so whatever is visited
    // later lies on top.
    visit(node);
    for (Transform* child : object.transform.children()) Visit(child->object(), node, visit);
}

void UiSystem::ForEachInDrawOrder(const std::function<void(const UiNode&)>& visit) const {
    // By index: a walk started from inside this one refills the same list.
    const std::vector<Canvas*>& roots = RootCanvasesInOrder();
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas* canvas = roots[i];
        UiNode above;
        const Transform* parent = canvas->object().transform.parent();
        // The walk starts at the canvas, so fade groups on objects above it have to be gathered
        // here.
        if (parent) above.fade = UiFadeGroup::StateOf(parent->object());
        Visit(canvas->object(), above, visit);
    }
}

// --- hit tests and taps ---

SceneObject* UiSystem::TargetAt(Vec2 screenPx) const {
    SceneObject* top = nullptr;
    // Each match overwrites the one before, and the last one in drawing order is the topmost.
    ForEachInDrawOrder([&](const UiNode& node) {
        if (node.hasRect && node.fade.catchesRays() && node.rect.Contains(screenPx) && CatchesTaps(*node.object))
            top = node.object;
    });
    return top;
}

bool UiSystem::IsOverUi(Vec2 screenPx) const { return TargetAt(screenPx) != nullptr; }

UiButton* UiSystem::ButtonAt(Vec2 screenPx) const {
    SceneObject* target = TargetAt(screenPx);
    // Climbing from the target lets a label on a button pass the tap to it. A target with no
    // button above it returns null, so it blocks buttons drawn behind it.
    for (Transform* t = target ? &target->transform : nullptr; t; t = t->parent()) {
        for (UiButton* b : t->object().GetComponents<UiButton>())
            if (b->enabled) return b;
        // Checked after the object's own buttons, so a button on the canvas object still counts
        // but none beyond it does.
        if (t->object().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// A click needs the press and the release on the same button, interactable both times.
void UiSystem::BeginFrame() {
    InputSystem& input = Runtime::Get().system<InputSystem>();
    if (input.pointerDown()) {
        UiButton* b = ButtonAt(input.pointerPosition());
        // A press on empty space or on a button that is not interactable also clears an earlier
        // press.
        pressed_ = b && b->IsInteractable() ? b : nullptr;
    }
    if (input.pointerUp()) {
        UiButton* b = pressed_;
        // Cleared before Click, so code run by the click already sees no button held. As the press
        // is handled first, a press and release in the same frame still make a click.
        pressed_ = nullptr;
        if (b && ButtonAt(input.pointerPosition()) == b && b->IsInteractable()) b->Click();
    }
}

// --- drawing ---

void UiSystem::PaintObject(const UiNode& node) {
    const SceneObject& object = *node.object;
    const float alpha = node.fade.alpha;
    const UiButton* button = object.GetComponent<UiButton>();
    // The button's tint reaches only images on the same object; texts below get plain white
    // instead.
    Color tint = button && button->enabled ? button->tint() : Color{1, 1, 1, 1};
    for (const auto& c : object.components()) {
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<UiImage*>(c.get())) {
            Color color = Tinted(image->color, tint, alpha);
            Texture* texture = image->sprite ? image->sprite->texture.get() : nullptr;
            PixelRect where = image->DrawRectIn(node.rect);
            // A sliceBorder of 10 at scale 2 gives corners 20 pixels wide on screen that still
            // show 10 texels of the picture.
            if (texture && image->sliceBorder > 0)
                painter_->Sliced(where, *texture, image->sliceBorder * node.scale, image->sliceBorder, color);
            else
                painter_->Quad(where, texture, color);
        } else if (auto* text = dynamic_cast<UiText*>(c.get())) {
            if (Texture* texture = text->texture())
                painter_->Quad(text->TextRect(), texture, Tinted(text->color, {1, 1, 1, 1}, alpha));
        }
    }
}

void UiSystem::Paint() {
    if (!gl::HasContext()) return;
    // GL names belong to the context that made them, so a new context generation needs a new
    // painter.
    if (!painter_ || painter_->contextGeneration() != gl::ContextGeneration()) painter_ = std::make_unique<UiPainter>();
    if (!painter_->ready()) return;
    painter_->Begin(Screen::width(), Screen::height());
    ForEachInDrawOrder([&](const UiNode& node) {
        // Skipping at alpha 0 also spares the texts from being rasterised, which PaintObject would
        // trigger.
        if (node.hasRect && node.fade.alpha > 0) PaintObject(node);
    });
    painter_->End();
    Renderer::Get().AddStats(painter_->drawCalls(), painter_->triangles());
}

}  // namespace platform
