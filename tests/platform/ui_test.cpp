// The UI layer through real scenes: rectangles from anchors at two screen sizes, taps on
// buttons fed as touches, hit tests under fade groups, the bound-operation check, the demo
// panel, and two frames drawn in an offscreen window to check blending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fade_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "platform/app/window.h"
#include "shell/demo_panel.h"

using namespace platform;

namespace {

// The target that the test buttons are bound to. Its count goes up once per call of the operation,
// so a test can tell a missed click from a doubled one.
class TapCounter : public Component {
public:
    int taps = 0;
    void Count() { ++taps; }
};

}  // namespace

// Makes the type loadable from scene text as "TapCounter" and lets a button name Count as its
// operation. The unknown-operation test expects Count alone in the list of operations, so another
// one registered here changes that message.
REGISTER_COMPONENT(TapCounter, Component, OPERATION(Count));

namespace {

// A 1920x1080 canvas at scale 1: a fade group holding a 200x100 button at the centre
// (pixels 860..1060 x 490..590), a decoration that ignores taps, and a label.
const char* kButtonScene = R"json({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
   "children": [
     {"name": "Group", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "UiFadeGroup"}],
      "children": [
        {"name": "Button", "components": [
           {"type": "UiRect", "sizeDelta": [200, 100]},
           {"type": "UiImage"},
           {"type": "UiButton", "target": "counter", "operation": "Count"}]},
        {"name": "Decoration", "components": [
           {"type": "UiRect", "anchoredPosition": [-500, 0], "sizeDelta": [200, 100]},
           {"type": "UiImage", "raycastTarget": false}]},
        {"name": "Label", "components": [
           {"type": "UiRect", "anchoredPosition": [500, 0], "sizeDelta": [200, 100]},
           {"type": "UiText", "text": "Label"}]}
      ]}
   ]},
  {"name": "Counter", "id": "counter", "components": [{"type": "TapCounter"}]}
]})json";

// Pointer positions in screen pixels, measured from the bottom left, and valid only at 1920x1080,
// where one canvas unit is one pixel. The button is centred at x 960; the decoration and the label
// lie 500 to either side, at 460 and 1460. The point at 1200 falls in the empty gap between the
// button's right edge at 1060 and the label's left edge at 1360.
constexpr Vec2 kOnButton{960, 540};
constexpr Vec2 kBesideButton{1200, 540};
constexpr Vec2 kOnDecoration{460, 540};
constexpr Vec2 kOnLabel{1460, 540};

class UiTest : public ::testing::Test {
protected:
    // The fixed step makes the number of frames run, not the time they really take, decide how far
    // the clock moves, so the gestures below play out alike on a slow machine.
    void SetUp() override {
        Screen::SetSize(1920, 1080);
        runtime = std::make_unique<Runtime>();
        runtime->clock().SetFixedStep(true);
        script.Attach();
    }
    // The screen size and the no-device switch are static and outlive the test, so both are put
    // back for whatever runs next. The runtime goes first, while the settings it ran with still
    // hold.
    void TearDown() override {
        runtime.reset();
        Screen::SetSize(1280, 720);
        Audio::ForceNoDevice(false);
    }

    // Returns the root objects of the document. The name "ui test" is what content errors begin
    // with, and the expected messages further down rely on it.
    std::vector<SceneObject*> Load(const char* text) {
        return SceneFile::LoadDocument(Json::parse(text), "ui test", nullptr);
    }
    // Has to run before a test touches counter, button or group, which are null until then. The
    // three point into the scene held by the runtime, so they are not to be used once it is reset.
    void LoadButtonScene() {
        Load(kButtonScene);
        counter = runtime->FindObject("Counter")->GetComponent<TapCounter>();
        button = runtime->FindObject("Button")->GetComponent<UiButton>();
        group = runtime->FindObject("Group")->GetComponent<UiFadeGroup>();
    }
    // A press, two frames held, a release, two frames to settle.
    void Tap(Vec2 at) { Drag(at, at); }
    // The move and the release are fed with no frame between them, so the finger lifts at the end
    // point. With both points equal this is a plain tap.
    void Drag(Vec2 from, Vec2 to) {
        script.Press(from);
        runtime->RunFrames(2);
        script.Move(to);
        script.Release();
        runtime->RunFrames(2);
    }
    // Whether a finger put down here is over the UI; it slides off-screen before lifting,
    // so the probe never clicks anything.
    bool OverUiAt(Vec2 at) {
        script.Press(at);
        // The press is only queued input until a frame has taken it in, so the question below has
        // to wait for one.
        runtime->Frame();
        bool over = Input::IsPointerOverUI();
        script.Move({-50, -50});
        script.Release();
        runtime->RunFrames(2);
        return over;
    }

    // Declared ahead of the runtime, so it is also destroyed after it.
    ScriptedInput script;
    std::unique_ptr<Runtime> runtime;
    // Borrowed from the loaded scene; the runtime owns the objects behind them.
    TapCounter* counter = nullptr;
    UiButton* button = nullptr;
    UiFadeGroup* group = nullptr;
};

// --- rectangles ---

struct RectCase {
    // Names the case in the trace of a failed check.
    const char* what;
    // Anchors and pivot are fractions of the parent and of the rectangle itself; position and size
    // are in canvas units. The expected rectangle is in screen pixels, given as its bottom-left
    // and top-right corners.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    int screenW, screenH;
    PixelRect expected;
};

// On each axis the size is the anchor span plus the size delta, and the pivot point sits at the
// anchor plus the position. For the top-left case the anchor is (0, 1080), the offset (20, -10)
// puts the top-left corner at (20, 1070), and 300x50 reaches down to (320, 1020). On the half-size
// screen the scale is 0.5, which halves these numbers to 10..160 and 510..535.
TEST_F(UiTest, AnchorsPivotPositionAndSizeGiveTheScreenRectangle) {
    // Where the anchors lie apart, the delta is a margin and may be negative: 1920 - 100 gives a
    // width of 1820, which centred runs from 50 to 1870.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1920, 1080, {{860, 490}, {1060, 590}}},
        {"centred, half-size screen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 960, 540,
         {{430, 245}, {530, 295}}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -10}, {300, 50}, 1920, 1080,
         {{20, 1020}, {320, 1070}}},
        {"top-left corner, half-size screen", {0, 1}, {0, 1}, {0, 1}, {20, -10}, {300, 50}, 960, 540,
         {{10, 510}, {160, 535}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -40}, 1920, 1080,
         {{50, 20}, {1870, 1060}}},
        {"stretched, half-size screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -40}, 960, 540,
         {{25, 10}, {935, 530}}},
        {"bottom strip, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, 1920, 1080,
         {{0, 30}, {1920, 150}}},
        {"bottom strip, half-size screen", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, 960, 540,
         {{0, 15}, {960, 75}}},
    };
    Load(R"json({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
        "children": [{"name": "Box", "components": [{"type": "UiRect"}]}]}]})json");
    auto* box = runtime->FindObject("Box")->GetComponent<UiRect>();
    // One box serves the whole table, so every case sets all five layout values and the screen
    // size, leaving nothing over from the case before. No frame is run: the rectangle has to
    // follow the new values as soon as it is asked for.
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(c.screenW, c.screenH);
        box->anchorMin = c.anchorMin;
        box->anchorMax = c.anchorMax;
        box->pivot = c.pivot;
        box->SetAnchoredPosition(c.position);
        box->SetSizeDelta(c.size);
        EXPECT_EQ(box->ScreenRect(), c.expected);
    }
}

TEST_F(UiTest, ChildRectanglesFollowTheirParent) {
    Load(R"json({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
        "children": [{"name": "Panel", "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [100, 100], "sizeDelta": [400, 200]}],
          "children": [{"name": "Inner", "components": [
            {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [-10, -10], "sizeDelta": [50, 20]}]}]}]}]})json");
    auto* inner = runtime->FindObject("Inner")->GetComponent<UiRect>();
    // The panel covers 100..500 by 100..300. The inner box hangs from its top-right corner, (500,
    // 300), moved in by 10, so its own top-right corner is (490, 290) and its 50x20 size reaches
    // back to (440, 270).
    EXPECT_EQ(inner->ScreenRect(), (PixelRect{{440, 270}, {490, 290}}));
    EXPECT_TRUE(inner->Contains({445, 280}));
    EXPECT_FALSE(inner->Contains({435, 280}));

    // Only the parent moves, by -100 on both axes, and the child's rectangle has to shift by as
    // much without being touched or a frame being run.
    runtime->FindObject("Panel")->GetComponent<UiRect>()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(inner->ScreenRect(), (PixelRect{{340, 170}, {390, 190}}));
}

TEST_F(UiTest, SetSizeGivesTheSizeWhateverTheAnchors) {
    Load(R"json({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
        "children": [{"name": "Bar", "components": [
            {"type": "UiRect", "anchorMin": [0.25, 0], "anchorMax": [0.75, 0], "sizeDelta": [0, 80]}]}]}]})json");
    auto* bar = runtime->FindObject("Bar")->GetComponent<UiRect>();
    // The anchors span 0.25 to 0.75 of 1920, so a size delta of 0 already gives 960.
    EXPECT_FLOAT_EQ(bar->size().x, 960);
    // The size delta has to absorb the anchor span here, 300 - 960 = -660. Writing 300 straight
    // into the delta would give a bar 1260 wide.
    bar->SetSize({300, 80});
    EXPECT_FLOAT_EQ(bar->size().x, 300);
    EXPECT_FLOAT_EQ(bar->ScreenRect().center().x, 960);
}

struct ScaleCase {
    Vec2 screen;
    // The blend between the width ratio, at 0, and the height ratio, at 1. The short-side cases
    // leave it at 0 and do not pass it on.
    float match;
    float expected;
};

// Upright or across, the short side of the screen is the reference's short side in canvas units.
TEST(CanvasScale, ShortSideMatchingKeepsTheShortSideInCanvasUnits) {
    // The reference's short side is 1080, so 1280x720 and 720x1280 both give 720 / 1080. The long
    // side has no say: 1080x2400 stays at 1.
    const ScaleCase cases[] = {
        {{1920, 1080}, 0, 1.0f},        {{1280, 720}, 0, 720.0f / 1080},  {{720, 1280}, 0, 720.0f / 1080},
        {{1080, 2400}, 0, 1.0f},        {{320, 480}, 0, 320.0f / 1080},
    };
    for (const ScaleCase& c : cases)
        EXPECT_FLOAT_EQ(Canvas::ShortSideScaleFor(c.screen, {1920, 1080}), c.expected) << c.screen.x << "x" << c.screen.y;
}

TEST_F(UiTest, APortraitPlacementReplacesTheRectangleOnUprightScreens) {
    Load(R"json({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchShortSide": true}],
        "children": [{"name": "Box", "components": [
           {"type": "UiRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-40, 0], "sizeDelta": [200, 100]},
           {"type": "UiPortraitRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 40], "sizeDelta": [200, 100]}]}]}]})json");
    UiRect* box = runtime->FindObject("Box")->GetComponent<UiRect>();
    // The anchor is the middle of the right edge, (1920, 540), and so is the pivot. Moved in by
    // 40, the box ends at x 1880 and starts at 1680.
    EXPECT_EQ(box->ScreenRect(), (PixelRect{{1680, 490}, {1880, 590}})) << "landscape: right middle";
    // Turning the screen upright is all it takes for the second placement to apply. The short side
    // is still 1080, so the scale stays 1: the box is centred on x 540 and starts 40 above the
    // bottom.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(box->ScreenRect(), (PixelRect{{440, 40}, {640, 140}})) << "portrait: bottom middle";
}

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    // The upright screen tells the blend apart from a plain average. Its ratios are 1080 / 1920 =
    // 0.5625 and 1920 / 1080 = 1.7778; halfway in log space is the root of their product, 1.0,
    // while the average would be 1.17. Likewise ratios of 2 and 1 give 1.4142 and not 1.5.
    const ScaleCase cases[] = {
        {{1920, 1080}, 0, 1},      {{960, 540}, 0, 0.5f},     {{960, 540}, 1, 0.5f},
        {{1080, 1920}, 0, 0.5625f}, {{1080, 1920}, 1, 1.7778f}, {{1080, 1920}, 0.5f, 1.0f},
        {{3840, 1080}, 0.5f, 1.4142f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1920, 1080}, c.match), c.expected, 1e-3f);
    }
}

// --- taps ---

TEST_F(UiTest, TapOnButtonCallsItsOperationAndOnClick) {
    LoadButtonScene();
    int codeClicks = 0;
    // A handler set from code does not replace the operation bound in the scene: one click runs
    // both, once each.
    button->onClick = [&] { ++codeClicks; };
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(codeClicks, 1);
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(UiTest, TapBesideButtonDoesNothing) {
    LoadButtonScene();
    Tap(kBesideButton);
    // The decoration does have an image under the finger, but one that is not a raycast target.
    Tap(kOnDecoration);
    EXPECT_EQ(counter->taps, 0);
}

TEST_F(UiTest, PointerOverUiFollowsRaycastTargets) {
    LoadButtonScene();
    EXPECT_TRUE(OverUiAt(kOnButton));
    EXPECT_FALSE(OverUiAt(kBesideButton));
    EXPECT_FALSE(OverUiAt(kOnDecoration)) << "an image that is no raycast target";
    EXPECT_FALSE(OverUiAt(kOnLabel)) << "texts catch no taps unless asked";
    // The flag is read at hit-test time, so switching it on works without loading the scene again.
    runtime->FindObject("Label")->GetComponent<UiText>()->raycastTarget = true;
    EXPECT_TRUE(OverUiAt(kOnLabel));
}

TEST_F(UiTest, ButtonPressedTintsWhileHeld) {
    LoadButtonScene();
    script.Press(kOnButton);
    // A single frame is enough for the button to take in the press, and the finger is still down
    // when the tint is read.
    runtime->Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->tint(), button->pressedTint);
    script.Release();
    runtime->RunFrames(2);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(button->tint(), (Color{1, 1, 1, 1}));
}

TEST_F(UiTest, DisabledButtonIgnoresTapsButStillCoversTheScreen) {
    struct Case {
        const char* what;
        // A plain function pointer will do, since the lambdas in the table capture nothing.
        void (*disable)(UiButton&, UiFadeGroup&);
    };
    const Case cases[] = {
        {"not interactable", [](UiButton& b, UiFadeGroup&) { b.SetInteractable(false); }},
        {"group not interactable", [](UiButton&, UiFadeGroup& g) { g.interactable = false; }},
    };
    LoadButtonScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are turned back on first, so each case shows that one of them alone is
        // enough to disable the button.
        button->interactable = true;
        group->interactable = true;
        c.disable(*button, *group);
        Tap(kOnButton);
        EXPECT_EQ(counter->taps, 0);
        EXPECT_EQ(button->tint(), button->disabledTint);
        // A disabled button still counts as UI under the finger, so a touch on it is not taken for
        // one on the world behind.
        EXPECT_TRUE(OverUiAt(kOnButton));
    }
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    LoadButtonScene();
    // Pressed on the button and let go beside it, then the other way round. Neither is a click,
    // and the count is checked after both.
    Drag(kOnButton, kBesideButton);
    Drag(kBesideButton, kOnButton);
    EXPECT_EQ(counter->taps, 0);
    // The finger lifts at (1020, 570), still within 860..1060 by 490..590, so a finger that slides
    // a little does not lose the click.
    Drag(kOnButton, kOnButton + Vec2(60, 30));  // a wobble that stays on the button
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(UiTest, HiddenPanelTakesNoTaps) {
    LoadButtonScene();
    // The button itself stays active; it is hidden through its parent.
    runtime->FindObject("Group")->SetActive(false);
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 0);
    EXPECT_FALSE(OverUiAt(kOnButton));
    runtime->FindObject("Group")->SetActive(true);
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(UiTest, PanelHiddenWhileButtonHeldCancelsTheClick) {
    LoadButtonScene();
    script.Press(kOnButton);
    runtime->Frame();
    runtime->FindObject("Group")->SetActive(false);
    // This frame runs while the panel is hidden and is where the held press is dropped. Without it
    // the panel would be hidden and shown again between two frames, and nothing would have seen it
    // gone.
    runtime->Frame();
    // Shown again before the finger lifts, so the release lands on the very button that was
    // pressed. Only the cancelled press keeps the count at 0.
    runtime->FindObject("Group")->SetActive(true);
    script.Release();
    runtime->RunFrames(2);
    EXPECT_EQ(counter->taps, 0);
}

TEST_F(UiTest, FadeGroupAtZeroAlphaOrNotBlockingTakesItsElementsOutOfHitTests) {
    struct Case {
        const char* what;
        float alpha;
        bool blocks;
        bool hit;
    };
    // Fading takes elements out of hit tests only at an alpha of 0; at 0.5 they still catch taps.
    // The last case is fully visible yet lets taps through, so the two switches work
    // independently.
    const Case cases[] = {
        {"visible", 1, true, true},
        {"half faded", 0.5f, true, true},
        {"faded out", 0, true, false},
        {"not blocking raycasts", 1, false, false},
    };
    LoadButtonScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->SetAlpha(c.alpha);
        group->blocksRaycasts = c.blocks;
        // The count runs on through the table, so each case looks at the difference its own tap
        // makes.
        int before = counter->taps;
        EXPECT_EQ(OverUiAt(kOnButton), c.hit);
        Tap(kOnButton);
        EXPECT_EQ(counter->taps - before, c.hit ? 1 : 0);
    }
}

TEST_F(UiTest, NestedFadeGroupsMultiply) {
    LoadButtonScene();
    auto* inner = runtime->FindObject("Button")->AddComponent<UiFadeGroup>();
    group->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // The state of an object takes in the groups above it as well as its own: 0.5 * 0.5 = 0.25.
    // One factor of 0 therefore makes the product 0, which takes the button out of hit tests below
    // although the outer group is still at 0.5.
    EXPECT_FLOAT_EQ(UiFadeGroup::StateOf(inner->object()).alpha, 0.25f);
    inner->SetAlpha(0);
    EXPECT_FALSE(OverUiAt(kOnButton));
}

TEST_F(UiTest, TopmostElementTakesTheTap) {
    LoadButtonScene();
    // A later sibling covering the button draws over it and so catches the tap.
    SceneObject* cover = runtime->CreateObject("Cover", &runtime->FindObject("Group")->transform);
    // 400x400 at the centre covers the 200x100 button on all sides.
    cover->AddComponent<UiRect>()->SetSizeDelta({400, 400});
    // The image's own colour has an alpha of 0, so the cover cannot be seen, yet it catches taps.
    // Only the alpha of a fade group takes an element out of hit tests.
    cover->AddComponent<UiImage>()->SetColor({0, 0, 0, 0});
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 0);
    EXPECT_EQ(runtime->system<UiSystem>().TargetAt(kOnButton), cover);

    // A child of the button passes the tap on to it.
    cover->transform.SetParent(&runtime->FindObject("Button")->transform, false);
    // The cover is still the topmost element here, but it has no button of its own, so the tap
    // goes up the parent chain to the one it now sits under.
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(UiTest, LaterCanvasLiesOnTopByItsSortingOrder) {
    LoadButtonScene();
    // The veil stretches over the whole screen and its image is a raycast target by default, so it
    // takes the tap from the button below.
    auto roots = Load(R"json({"objects": [{"name": "Overlay",
        "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 5}],
        "children": [{"name": "Veil", "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UiImage", "color": [0, 0, 0, 0.5]}]}]}]})json");
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 0);
    // The first canvas gives no sorting order of its own, and -1 puts the overlay beneath it. The
    // change counts from the next tap on.
    roots[0]->GetComponent<Canvas>()->sortingOrder = -1;
    Tap(kOnButton);
    EXPECT_EQ(counter->taps, 1);
}

// --- the bound operation ---

TEST_F(UiTest, ButtonWithUnknownOperationIsAContentError) {
    struct Case {
        const char* what;
        const char* button;
        // Matched as a regular expression, which is why the brackets in the first message are
        // escaped.
        const char* message;
    };
    const Case cases[] = {
        {"unknown name", R"({"type": "UiButton", "target": "counter", "operation": "Nope"})",
         "ui test: object 'Canvas/Button', field 'UiButton.operation': TapCounter has no operation 'Nope' "
         "\\(its operations: Count\\)"},
        {"no target", R"({"type": "UiButton", "operation": "Count"})",
         "ui test: object 'Canvas/Button', field 'UiButton.operation': operation 'Count' has no target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's button text is spliced in as the second component, and the tail closes the
        // brackets left open. The counter is in the scene in both cases, so the first one fails
        // over the operation's name and not over a missing target.
        std::string scene = std::string(R"({"objects": [
            {"name": "Counter", "id": "counter", "components": [{"type": "TapCounter"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}],
             "children": [{"name": "Button", "components": [{"type": "UiRect"}, )") +
                            c.button + "]}]}]}";
        // The load runs in a child process, which has to end with exit code 2 and print the
        // message on stderr. The test process lives on for the next case.
        EXPECT_EXIT(
            {
                try {
                    Load(scene.c_str());
                } catch (const ContentError& e) {
                    // Ends the child process. Had the load gone through without an error, the
                    // child would not exit with code 2 and the check would fail.
                    ExitWithContentError(e);
                }
            },
            testing::ExitedWithCode(2), c.message);
    }
}

TEST_F(UiTest, ButtonWithoutOperationServesCodeOnly) {
    Load(R"json({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Button", "components": [{"type": "UiRect"}, {"type": "UiButton"}]}]}]})json");
    int clicks = 0;
    runtime->FindObject("Button")->GetComponent<UiButton>()->onClick = [&] { ++clicks; };
    // The button has no image on it and no size in the scene, yet a tap at the centre of the
    // screen reaches it.
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
}

// --- the demo panel ---

TEST_F(UiTest, DemoPanelCountsTapsOnItsButtonAndClicks) {
    // Set before the panel is made, so the test needs no sound hardware. TearDown switches it
    // back.
    Audio::ForceNoDevice(true);
    SceneObject* root = runtime->Instantiate("Prefabs/Demo/Demo Panel");
    ASSERT_NE(root, nullptr);
    auto* label = root->Find("Panel/Label")->GetComponent<UiText>();
    auto* sound = root->Find("Panel")->GetComponent<AudioSource>();
    EXPECT_EQ(label->text, "Hello, Hollowmere");
    // Taken from the laid-out rectangle, so the panel can be rearranged without changing the test.
    Vec2 onButton = root->Find("Panel/Button")->GetComponent<UiRect>()->ScreenRect().center();
    Tap(onButton);
    EXPECT_EQ(label->text, "Clicked 1 time(s)");
    Tap(onButton);
    EXPECT_EQ(label->text, "Clicked 2 time(s)");
    // Plays are counted even with no audio device: two clicks, two plays.
    EXPECT_EQ(sound->playCount(), 2);
}

// --- drawing ---

class UiDrawTest : public UiTest {
protected:
    // The base goes first, since it makes the runtime that the window's frames are drawn by. A
    // machine that can't open a window skips the test rather than failing it.
    void SetUp() override {
        UiTest::SetUp();
        if (!Window::Open(320, 240, "ui test")) GTEST_SKIP() << "no offscreen GL window here";
    }
    // Runs a whole frame before reading the pixels back, so changes made to the scene since the
    // last call are in the picture.
    Image Draw() {
        runtime->Frame();
        return runtime->system<Renderer>().ReadScreen();
    }
    // Takes a point from the bottom left, as the UI does, while the image stores its top row
    // first, so y is flipped: in a 240 high image y 0 is row 239 and y 120 is row 119. There is no
    // range check; the point has to lie within the image.
    static Color PixelAt(const Image& image, Vec2 bottomLeftPx) {
        int x = static_cast<int>(bottomLeftPx.x);
        int y = image.height - 1 - static_cast<int>(bottomLeftPx.y);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

TEST_F(UiDrawTest, ImageInsideHalfFadedGroupBlendsByHalf) {
    Load(R"json({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [320, 240]}],
        "children": [
          {"name": "Back", "components": [
             {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "UiImage", "color": [0, 0, 1, 1]}]},
          {"name": "Group", "components": [
             {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "UiFadeGroup", "alpha": 0.5}],
           "children": [{"name": "Red", "components": [
             {"type": "UiRect", "sizeDelta": [100, 100]},
             {"type": "UiImage", "color": [1, 0, 0, 1]}]}]}]}]})json");
    // The base asked for 1920x1080, so this makes sure the window's own size has taken over. With
    // the reference at 320x240 the scale is then 1 and canvas units are pixels.
    ASSERT_EQ(Screen::width(), 320);
    Image frame = Draw();
    ASSERT_TRUE(frame.Valid());
    Color blended = PixelAt(frame, {160, 120});
    // Opaque red at a group alpha of 0.5 over opaque blue: half of each remains. The tolerance is
    // about 5 steps of 255.
    EXPECT_NEAR(blended.r, 0.5f, 0.02f);
    EXPECT_NEAR(blended.g, 0.0f, 0.02f);
    EXPECT_NEAR(blended.b, 0.5f, 0.02f);
    // The red square covers 110..210 by 70..170, so this point shows the back alone.
    Color outside = PixelAt(frame, {20, 20});
    EXPECT_NEAR(outside.r, 0.0f, 0.02f);
    EXPECT_NEAR(outside.b, 1.0f, 0.02f);

    runtime->FindObject("Group")->GetComponent<UiFadeGroup>()->SetAlpha(1);
    EXPECT_NEAR(PixelAt(Draw(), {160, 120}).r, 1.0f, 0.02f);
}

TEST_F(UiDrawTest, TextDrawsInsideItsRectangleOnly) {
    Load(R"json({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [320, 240]}],
        "children": [{"name": "Label", "components": [
             {"type": "UiRect", "anchoredPosition": [40, 40], "sizeDelta": [160, 60]},
             {"type": "UiText", "text": "Hollowmere", "fontSize": 24, "alignment": "MiddleCenter"}]}]}]})json");
    Image frame = Draw();
    ASSERT_TRUE(frame.Valid());
    PixelRect box = runtime->FindObject("Label")->GetComponent<UiRect>()->ScreenRect();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // The middle of the pixel, so that one on the edge of the rectangle falls clearly on
            // one side.
            Vec2 p(x + 0.5f, y + 0.5f);
            // Anything with little red is background; what is left counts as text, faint edge
            // pixels aside.
            if (PixelAt(frame, {float(x), float(y)}).r < 0.25f) continue;
            (box.Contains(p) ? inside : outside) += 1;
        }
    // Guards against passing on an empty picture, where nothing would lie outside either.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// The painter keeps one vertex buffer: a frame with many more quads than the last grows it,
// and runs of different pictures (text between plain quads) each draw their own quads.
TEST_F(UiDrawTest, FrameWithManyMoreQuadsThanTheLastDrawsEveryOne) {
    std::string cells;
    for (int i = 0; i < 40; ++i) {
        // Eight cells to a row, 40 apart and 30 wide, which leaves gaps of 10. Cell 11 goes to
        // (120, 40).
        int x = (i % 8) * 40, y = (i / 8) * 40;
        cells += R"(, {"name": "Cell )" + std::to_string(i) + R"(", "active": )" + (i == 0 ? "true" : "false") +
                 R"(, "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [)" + std::to_string(x) + "," + std::to_string(y) +
                 R"(], "sizeDelta": [30, 30]}, {"type": "UiImage", "color": [0, 1, 0, 1]}]})";
        // Puts a text after cells 3, 11, 19, 27 and 35, which breaks the run of plain quads. The
        // texts lie at y 220 and up, clear of the top row of cells, which ends at 190.
        if (i % 8 == 3)
            cells += R"(, {"name": "Label )" + std::to_string(i) + R"(", "components": [{"type": "UiRect",
                   "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 220],
                   "sizeDelta": [100, 20]}, {"type": "UiText", "text": "Hollowmere", "fontSize": 12}]})";
    }
    std::string scene = R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [320, 240]}],
        "children": [{"name": "Back", "components": [
             {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "UiImage", "color": [0, 0, 0, 1]}]})" + cells + "]}]}";
    Load(scene.c_str());
    // Only cell 0 is active in this first frame, so it has far fewer quads than the next.
    EXPECT_NEAR(PixelAt(Draw(), {15, 15}).g, 1.0f, 0.02f);
    for (int i = 1; i < 40; ++i) runtime->FindObject("Cell " + std::to_string(i))->SetActive(true);
    Image frame = Draw();
    for (int i = 0; i < 40; ++i) {
        Vec2 middle{(i % 8) * 40 + 15.0f, (i / 8) * 40 + 15.0f};
        EXPECT_NEAR(PixelAt(frame, middle).g, 1.0f, 0.02f) << "cell " << i;
        // From the middle of a cell, 20 to the right is 5 past its edge and inside the gap, so a
        // quad drawn too wide or in the wrong place shows up.
        EXPECT_NEAR(PixelAt(frame, middle + Vec2(20, 0)).g, 0.0f, 0.02f) << "gap after cell " << i;
    }
}

// A picture of one colour, as a sprite for UiImage.
std::shared_ptr<Sprite> SolidPicture(Color c) {
    // Four pixels of one colour. The alpha given is not used; the picture is opaque.
    Image image{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        for (float v : {c.r, c.g, c.b, 1.0f}) image.rgba.push_back(static_cast<uint8_t>(std::lround(v * 255)));
    return Sprite::FromImage(image);
}

// Quads of many pictures each show their own picture over the back drawn before them; quads
// in a row share a draw call while their pictures fit the painter's units (one picture a
// call with a single unit).
TEST_F(UiDrawTest, QuadsOfManyPicturesShowTheirOwnAndShareCallsAsTheirUnitsAllow) {
    struct Case {
        int cells, pictures;
    };
    // The counts lie on both sides of the limits: few pictures, one picture repeated, 7 and 8 next
    // to the back, and more pictures than cells in a row.
    const Case cases[] = {{4, 4}, {8, 1}, {12, 7}, {12, 8}, {24, 6}, {24, 24}};
    // The calls the rule gives: the back is a plain quad, one more picture before the cells.
    auto callsFor = [](const Case& c) {
        // The pictures of the current draw call. One that is already there costs nothing; a new
        // one that finds the list full starts the next call. With 8 units, say, the back and 7
        // pictures fit one call, while an eighth picture makes it two.
        std::vector<int> run;
        int calls = 1;
        // Starts at -1, which stands for the back, since it is drawn first and takes a unit too.
        for (int i = -1; i < c.cells; ++i) {
            int picture = i < 0 ? -1 : i % c.pictures;
            if (std::find(run.begin(), run.end(), picture) != run.end()) continue;
            if (static_cast<int>(run.size()) == UiPainter::kUnits) {
                run.clear();
                ++calls;
            }
            run.push_back(picture);
        }
        return calls;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells of " + std::to_string(c.pictures) + " pictures");
        std::string cells;
        for (int i = 0; i < c.cells; ++i)
            cells += R"(, {"name": "Cell )" + std::to_string(i) + R"(", "components": [{"type": "UiRect",
                "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
                     std::to_string((i % 8) * 40) + "," + std::to_string((i / 8) * 40) +
                     R"(], "sizeDelta": [36, 30]}, {"type": "UiImage"}]})";
        std::string scene = R"({"objects": [{"name": "Canvas",
            "components": [{"type": "Canvas", "referenceResolution": [320, 240]}],
            "children": [{"name": "Back", "components": [
                 {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "UiImage", "color": [0, 0, 0, 1]}]})" + cells + "]}]}";
        auto roots = SceneFile::LoadDocument(Json::parse(scene), "fixture", nullptr);
        std::vector<Color> colours;
        std::vector<std::shared_ptr<Sprite>> pictures;
        for (int p = 0; p < c.pictures; ++p) {
            // Reads the picture's number in base 3, a digit for each channel, so the 24 colours
            // all differ: picture 5 is red 1, green 0.5, blue 0.25. Blue never goes below 0.25,
            // which keeps even the darkest one apart from the black back.
            colours.push_back({(p % 3) / 2.0f, ((p / 3) % 3) / 2.0f, ((p / 9) % 3) / 4.0f + 0.25f, 1});
            pictures.push_back(SolidPicture(colours.back()));
        }
        for (int i = 0; i < c.cells; ++i)
            runtime->FindObject("Cell " + std::to_string(i))->GetComponent<UiImage>()->SetSprite(
                pictures[static_cast<size_t>(i % c.pictures)]);
        Image frame = Draw();
        // Counts the calls of the whole frame, so it holds only while nothing but this scene is
        // drawn.
        EXPECT_EQ(runtime->system<Renderer>().stats().drawCalls, callsFor(c));
        for (int i = 0; i < c.cells; ++i) {
            Color want = colours[static_cast<size_t>(i % c.pictures)];
            // The cells are 36 wide here, so 18 is the middle, and 38 below is inside the gap of
            // 4.
            Color got = PixelAt(frame, {(i % 8) * 40 + 18.0f, (i / 8) * 40 + 15.0f});
            EXPECT_NEAR(got.r, want.r, 0.02f) << "cell " << i;
            EXPECT_NEAR(got.g, want.g, 0.02f) << "cell " << i;
            EXPECT_NEAR(got.b, want.b, 0.02f) << "cell " << i;
            EXPECT_NEAR(PixelAt(frame, {(i % 8) * 40 + 38.0f, (i / 8) * 40 + 15.0f}).b, 0.0f, 0.02f)
                << "the back between cells " << i << " and the next";
        }
        // The next case uses the same cell names and counts calls anew, so the old scene has to be
        // gone before it loads; the frame after this lets the removal take effect.
        for (SceneObject* root : roots) runtime->Destroy(root);
        runtime->Frame();
    }
}

}  // namespace
