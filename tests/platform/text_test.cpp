// Text: word wrapping and rasterising with the game's faces, and labels in scenes, which
// re-rasterise lazily after SetText, scale with the canvas and sit by their alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_text.h"

using namespace platform;

namespace {

// The second value selects the bold face.
constexpr TextStyle kBody{24, false};

// The first and last columns with coverage among rows [rowFrom, rowTo), or -1 when empty.
std::pair<int, int> InkColumns(const Image& image, int rowFrom, int rowTo) {
    int first = -1, last = -1;
    // The row range is cut to the image, so callers may pass one that runs over its edges. Alpha
    // of 64 or less counts as empty, which keeps faint edge pixels from widening the result.
    for (int y = std::max(0, rowFrom); y < std::min(image.height, rowTo); ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3] > 64) {
                // Until ink is found first is -1, which min would keep forever, so the first hit
                // is taken as it is.
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

int InkPixels(const Image& image) {
    int count = 0;
    // Starts at byte 3 and steps by 4, which visits the alpha of each RGBA pixel.
    for (size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 64 ? 1 : 0;
    return count;
}

TEST(Font, TheGameFacesOpen) {
    EXPECT_TRUE(FontAvailable(kBody));
    EXPECT_TRUE(FontAvailable({24, true}));
    EXPECT_GT(LineHeight(kBody), 20);
    EXPECT_GT(MeasureWidth("Hollowmere", {24, true}), MeasureWidth("Hollowmere", kBody)) << "bold is wider";
}

TEST(Font, WrapsWordsWithinTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        int maxWidth;
        std::vector<std::string> expected;  // empty: only check the widths
    };
    // Measured instead of written as a number, so a line exactly as wide as the limit is tested:
    // it must still fit.
    const int wordsWide = MeasureWidth("one two", kBody);
    // A maximum width of 0 turns wrapping off. The last two cases give no expected lines, because
    // where they break depends on the face's letter widths.
    const Case cases[] = {
        {"no width: only line breaks", "one two three\nfour", 0, {"one two three", "four"}},
        {"fits on one line", "one two", wordsWide, {"one two"}},
        {"breaks between words", "one two three", wordsWide, {"one two", "three"}},
        {"keeps empty lines", "a\n\nb", 200, {"a", "", "b"}},
        {"breaks a word longer than the line", "Hollowmerehollowmerehollowmere", 120, {}},
        {"breaks multibyte text between characters", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ", 60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = WrapLines(c.text, kBody, c.maxWidth);
        if (!c.expected.empty()) {
            EXPECT_EQ(lines, c.expected);
        }
        std::string joined;
        for (const std::string& line : lines) {
            if (c.maxWidth > 0) {
                EXPECT_LE(MeasureWidth(line, kBody), c.maxWidth) << line;
            }
            // Joining without separators gives back the text only where no space or line break was
            // dropped. That holds for the unbroken words, so the comparison below is limited to
            // them.
            joined += line;
        }
        if (c.expected.empty()) {
            EXPECT_GT(lines.size(), 1u);
            EXPECT_EQ(joined, c.text) << "nothing lost or split inside a character";
        }
    }
}

TEST(Font, RendersCoverageInAlphaOverWhite) {
    Image image = RenderText("Hi", kBody, 0, LineAlign::Left);
    ASSERT_TRUE(image.Valid());
    EXPECT_GT(InkPixels(image), 20);
    // Red must be 255 in empty pixels too, not just under the letters; the shape is carried by
    // alpha alone.
    for (size_t i = 0; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255) << "colour comes from the tint";
    EXPECT_GT(RenderText("one\ntwo\nthree", kBody, 0, LineAlign::Left).height, 2 * LineHeight(kBody));
    // An empty text gives an image that is not valid, so callers have to check before using it.
    EXPECT_FALSE(RenderText("", kBody, 0, LineAlign::Left).Valid());
}

TEST(Font, AlignsShortLinesWithinTheWidest) {
    const std::string text = "a much longer first line\nend";
    // Rows count from the top, so the second line starts one line height down. Looking from there
    // leaves out the long first line, which fills the width in every alignment.
    const int lastLineTop = LineHeight(kBody);
    Image left = RenderText(text, kBody, 0, LineAlign::Left);
    Image center = RenderText(text, kBody, 0, LineAlign::Center);
    Image right = RenderText(text, kBody, 0, LineAlign::Right);
    auto [leftFirst, leftLast] = InkColumns(left, lastLineTop, left.height);
    auto [centerFirst, centerLast] = InkColumns(center, lastLineTop, center.height);
    auto [rightFirst, rightLast] = InkColumns(right, lastLineTop, right.height);
    EXPECT_LT(leftFirst, 4);
    EXPECT_LT(leftLast, left.width / 3);
    // The middle of the short line's ink is compared with the middle of the image; four pixels
    // allow for space beside the letters and for rounding.
    EXPECT_NEAR((centerFirst + centerLast) / 2, center.width / 2, 4);
    EXPECT_GT(rightFirst, right.width * 2 / 3);
    EXPECT_GT(rightLast, right.width - 4);
}

// --- labels in a scene ---

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same size as the canvas's reference resolution, so one canvas unit is one pixel and
        // the 400 by 200 rectangle can be compared with pixel sizes directly.
        Screen::SetSize(1920, 1080);
        runtime = std::make_unique<Runtime>();
        runtime->clock().SetFixedStep(true);
        SceneFile::LoadDocument(Json::parse(R"json({"objects": [{"name": "Canvas",
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
            "children": [{"name": "Label", "components": [
               {"type": "UiRect", "sizeDelta": [400, 200]},
               {"type": "UiText", "text": "Hello", "fontSize": 40}]}]}]})json"),
                                "label test", nullptr);
        // The runtime owns the label, so this pointer is good until TearDown resets the runtime.
        label = runtime->FindObject("Label")->GetComponent<UiText>();
    }
    void TearDown() override {
        // The scene goes first, while the screen still has the size it was laid out for. The size
        // is shared by the whole process and is put back afterwards.
        runtime.reset();
        Screen::SetSize(1280, 720);
    }
    std::unique_ptr<Runtime> runtime;
    UiText* label = nullptr;
};

TEST_F(LabelTest, SetTextRerendersOnNextUse) {
    int helloWidth = label->Rasterised().width;
    ASSERT_GT(helloWidth, 0);
    // Nothing is asked to redraw here: the next Rasterised call has to notice the change itself.
    label->SetText("Hello, Hollowmere");
    EXPECT_GT(label->Rasterised().width, helloWidth);
    label->SetText("");
    EXPECT_FALSE(label->Rasterised().Valid());
    EXPECT_EQ(label->texture(), nullptr);
}

TEST_F(LabelTest, WrapsToItsRectangleAndScalesWithTheCanvas) {
    label->SetText("The quick brown fox jumps over the lazy dog");
    // Kept as a copy, so the rendering at the smaller screen size below cannot change it.
    Image wide = label->Rasterised();
    EXPECT_LE(wide.width, 400);
    EXPECT_GE(wide.height, 2 * LineHeight({40, false})) << "two lines at least";

    Screen::SetSize(960, 540);  // half the reference: half the pixels, same layout
    // No text was set in between, so the screen size alone must cause a new rendering. The 400
    // pixel limit becomes 200, and the height halves to within a few pixels of rounding.
    Image small = label->Rasterised();
    EXPECT_LE(small.width, 200);
    EXPECT_NEAR(small.height, wide.height / 2, 4);
}

TEST_F(LabelTest, ShrinksUntilEveryWordAndTheBlockFitTheBox) {
    PixelRect box = label->rect()->ScreenRect();
    struct Case {
        const char* text;
        float fontSize;
        int lines;  // how many lines the fitted text takes
    };
    const Case cases[] = {
        {"DISMANTLE", 200, 1},                                          // one long word, too wide
        {"The quick brown fox jumps over the lazy dog again and again", 60, 4},  // too many lines
        {"Hello", 40, 1},                                               // already fits: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->SetText(c.text);
        // fontSize is a plain member, so the label has to pick up a direct write when it is next
        // measured. It is the upper limit for fitting, which may shrink the text but not enlarge
        // it.
        label->fontSize = c.fontSize;
        PixelRect text = label->TextRect();
        EXPECT_LE(text.size().x, box.size().x);
        EXPECT_LE(text.size().y, box.size().y);
        int size = label->drawnPixelSize();
        EXPECT_LE(size, static_cast<int>(c.fontSize));
        // The text is wrapped again at the size the label chose, and the count is checked as a
        // maximum: fewer lines are fine.
        EXPECT_LE(static_cast<int>(WrapLines(c.text, {size, false}, static_cast<int>(box.size().x)).size()), c.lines);
    }
    // Relies on the last case: the label still holds "Hello" at 40, which fits and so must not
    // have been shrunk.
    EXPECT_EQ(label->drawnPixelSize(), 40) << "a text that fits keeps its size";

    label->bestFit = false;  // without fitting a long word is cut between letters
    label->SetText("DISMANTLE");
    label->fontSize = 200;
    EXPECT_EQ(label->drawnPixelSize(), 200);
    // At the full 200 pixels the word is cut into several lines, which together are taller than
    // the box. Overflow is the expected result without fitting.
    EXPECT_GT(label->TextRect().size().y, box.size().y);
}

TEST_F(LabelTest, SitsInItsRectangleByAlignment) {
    struct Case {
        TextAnchor alignment;
        bool left, right, top, bottom;  // which rectangle edges the text touches
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, false, false, false, false},
        {TextAnchor::LowerRight, false, true, false, true},
        {TextAnchor::UpperRight, false, true, true, false},
    };
    // Read once before the loop, since the alignment moves the text and not the rectangle.
    PixelRect box = label->rect()->ScreenRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        PixelRect text = label->TextRect();
        // Each edge is compared with a bool, so a case also fails if the text touches an edge it
        // should not. MiddleCenter must stay clear of all four.
        EXPECT_EQ(std::abs(text.min.x - box.min.x) < 1, c.left);
        EXPECT_EQ(std::abs(text.max.x - box.max.x) < 1, c.right);
        // The y axis points up, so the top edge is max.y.
        EXPECT_EQ(std::abs(text.max.y - box.max.y) < 1, c.top);
        EXPECT_EQ(std::abs(text.min.y - box.min.y) < 1, c.bottom);
        // The text's rectangle is as wide as the raster image, so the text is drawn without being
        // stretched sideways.
        EXPECT_EQ(text.size().x, static_cast<float>(label->Rasterised().width));
    }
}

}  // namespace
