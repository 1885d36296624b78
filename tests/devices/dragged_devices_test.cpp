// Sliders, the pillar, jigsaw pieces, the colour and symbol tiles and the cannon's aim worked
// by touches through the input layer, in a room of such devices seen from one rotatable spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/easing.h"
#include "devices/cannon.h"
#include "devices/combination_cyclers.h"
#include "devices/device_room.h"
#include "devices/jigsaw.h"
#include "devices/pillar.h"
#include "devices/stop_sliders.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"

namespace hollowmere {
namespace {

using platform::Vec2;
using platform::Vec3;

// At 600 pixels high, 90 pixels of finger move a slider with moveSpeed 0.5 by one unit.
constexpr float kPixelsPerUnit = 90;

// Each test turns a distance in the room into screen pixels, plays it as a press, one move per
// frame and a release, and then reads transforms, stored values and chain labels. Every press,
// move and release runs a frame of its own, so a check placed between them sees the device in the
// middle of a drag. The room is built afresh for each test, but inside a test the devices stay
// where the last gesture left them. Restores and busy heroes are imitated by writing the fields
// directly between frames.
class DraggedDevicesTest : public ::testing::Test {
protected:
    testing::DeviceRoom room{"dragged.json"};

    // Local position, so the result is in the units of the slider's parent, the same units as its
    // stops.
    float X(const std::string& path) { return room.Find(path)->transform.localPosition.x; }
    // Press on the device, slide right by `units` of slider travel over `steps` frames.
    void SlideBy(const std::string& knob, float units, int steps = 10, bool release = true) {
        // The start is read from the knob's present place, so slides can follow one another
        // without returning to the beginning.
        Vec2 from = room.ScreenPointOf(knob);
        std::vector<Vec2> path;
        // The path starts at step 1 because the press already covers the starting point. With 3.5
        // units in 10 steps the finger moves 31.5 pixels a frame and ends 315 pixels to the right.
        for (int i = 1; i <= steps; ++i) path.push_back(from + Vec2(units * kPixelsPerUnit * i / steps, 0));
        room.Slide(from, path, release);
    }
    // The screen point over a world point of the jigsaw's drag plane.
    Vec2 OverBoard(Vec3 boardLocal) {
        // The height of boardLocal is ignored: a dragged piece travels 0.1 above the board, and
        // aiming at the board itself would miss the wanted x and z under a slanted camera.
        Vec3 world = room.Find("Board")->transform.TransformPoint(Vec3(boardLocal.x, 0.1f, boardLocal.z));
        Vec3 p = room.hero->camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void DragPieceTo(const std::string& piece, Vec3 boardLocal, bool release = true) {
        // The finger goes down on the tile, a child of the piece, while the tests check the
        // position of the piece itself.
        Vec2 from = room.ScreenPointOf("Board/" + piece + "/" + piece + " Tile");
        Vec2 to = OverBoard(boardLocal);
        std::vector<Vec2> path;
        for (int i = 1; i <= 8; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / 8));
        room.Slide(from, path, release);
    }
    float Heading() { return room.hero->transform().eulerAngles().y; }
};

TEST(SnapToStopTest, SnapsToTheNearerStopWithHalfwayGoingDown) {
    const std::vector<float> stops{0, 1, 2};
    // The ties 0.5 and 1.5 take the lower stop. Past the last stop, 2.7 keeps its position but
    // still reports index 2, so snapping alone does not bring a slider back into range.
    const struct {
        float x;
        float at;
        int index;
    } cases[] = {{0.4f, 0, 0}, {0.6f, 1, 1}, {0.5f, 0, 0}, {1.5f, 1, 1}, {1.51f, 2, 2}, {2, 2, 2}, {2.7f, 2.7f, 2}};
    for (const auto& c : cases) {
        Snap s = SnapToStop(stops, c.x);
        EXPECT_FLOAT_EQ(s.position, c.at) << c.x;
        EXPECT_EQ(s.index, c.index) << c.x;
    }
    // Clamping is a separate step that does not round: 2.7 comes back to the last stop and -0.3 up
    // to the first.
    EXPECT_EQ(LimitToStops(stops, 2.7f), 2);
    EXPECT_EQ(LimitToStops(stops, -0.3f), 0);
}

TEST_F(DraggedDevicesTest, SlideSnapFollowsTheFingerAndSnapsOnRelease) {
    const float heading = Heading();
    room.Press(room.ScreenPointOf("Slide Track/Slide/Slide Knob"));
    EXPECT_EQ(room.Runs("slid"), 0) << "the frame of the touch-down runs no drag step";
    // The press moved nothing, so the knob's screen point is still the place where the finger went
    // down, and 54 pixels to the right ask for 0.6 of a unit.
    room.MoveTo(room.ScreenPointOf("Slide Track/Slide/Slide Knob") + Vec2(0.6f * kPixelsPerUnit, 0));
    EXPECT_NEAR(X("Slide Track/Slide"), 0.6f, 0.01f) << "moves at once under the finger";
    EXPECT_EQ(room.Runs("slid"), 1) << "the slide chain runs on every drag frame";
    room.Release();
    // 0.6 is nearer to 1 than to 0, and the stored value is the index of that stop.
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 1);
    EXPECT_EQ(room.Get<SlideSnap>("Slide Track/Slide").intValues.at("value"), 1);
    EXPECT_EQ(room.Runs("snapped"), 1);
    EXPECT_FLOAT_EQ(Heading(), heading) << "the slider held the touch: the view stayed still";
}

TEST_F(DraggedDevicesTest, SlideSnapDraggedPastTheEndIsHeldThereAndReleasedThere) {
    // The request is 3.5 units, but the last stop is at 2. The finger stays down so that the limit
    // is seen to work during the drag and not just on release.
    SlideBy("Slide Track/Slide/Slide Knob", 3.5f, 10, false);
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 2);
    room.Release();
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 2);
    EXPECT_EQ(room.Get<SlideSnap>("Slide Track/Slide").intValues.at("value"), 2);
}

TEST_F(DraggedDevicesTest, SlideSnapLetGoWhileTheHeroIsBusyStillSnaps) {
    SlideBy("Slide Track/Slide/Slide Knob", 0.7f, 5, false);
    // The flag is set between the last move and the release, so the device has to notice the
    // lifted finger although the hero no longer takes input.
    room.hero->isAnimating = true;  // a scripted sequence began
    room.Release();
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 1);
    EXPECT_FALSE(room.Get<SlideSnap>("Slide Track/Slide").isTouched);
    // The hero must be free again before the next tap, or that tap could not show whether an old
    // drag was left behind.
    room.hero->isAnimating = false;
    room.Tap(room.ScreenPointOf("Spot A/Marker") + Vec2(0, 200));  // a later touch elsewhere
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 1) << "no stale origin makes it jump";
}

TEST_F(DraggedDevicesTest, SlideSnapStandsOnTheStopARestoredValueNames) {
    // Here the value leads and the position follows, the reverse of a drag: one frame is enough to
    // carry the slide to stop 2.
    room.Get<SlideSnap>("Slide Track/Slide").intValues["value"] = 2;  // what a restore writes
    room.Frame();
    EXPECT_FLOAT_EQ(X("Slide Track/Slide"), 2);
}

TEST_F(DraggedDevicesTest, ScaleSliderStretchesItsGaugeToTheStop) {
    SlideBy("Gauge Track/Gauge Slider/Gauge Knob", 2.2f);
    EXPECT_FLOAT_EQ(X("Gauge Track/Gauge Slider"), 1);
    // The value is the stop's index, not its position: the slider stands at x 1 and stores 2.
    EXPECT_EQ(room.Get<ScaleSlider>("Gauge Track/Gauge Slider").intValues.at("value"), 2);
    // The stretch is along y alone, so the gauge keeps its width of 0.2.
    EXPECT_FLOAT_EQ(room.Find("Gauge Track/Gauge")->transform.localScale.y, 1.5f);
    EXPECT_FLOAT_EQ(room.Find("Gauge Track/Gauge")->transform.localScale.x, 0.2f);
    EXPECT_EQ(room.Runs("gauge set"), 1);
}

TEST_F(DraggedDevicesTest, ScaleSliderGaugeDoesNotJumpWhenLetGo) {
    // The finger stays down so the gauge can be measured before and after the snap. Each unit of
    // travel is worth 0.5 of scale, so losing 0.03 of travel may change it by 0.015, and the check
    // adds 0.001 for rounding.
    SlideBy("Level Track/Level Slider/Level Knob", 1.03f, 10, false);  // just past the middle stop
    const float dragged = room.Find("Level Track/Level Gauge")->transform.localScale.y;
    room.Release();
    const float snapped = room.Find("Level Track/Level Gauge")->transform.localScale.y;
    EXPECT_FLOAT_EQ(snapped, (0.5f + 1) * 0.5f);
    EXPECT_NEAR(dragged, snapped, 0.03f * 0.5f + 1e-3f) << "only the 0.03 of travel the snap takes back";
}

TEST_F(DraggedDevicesTest, TimeSliderStopsItsClockOnlyAtItsStop) {
    TimeSlider& clock = room.Get<TimeSlider>("Clock Track/Clock Slider");
    EXPECT_FALSE(clock.boolValues.at("isStopped")) << "it starts at stop 0";
    EXPECT_TRUE(room.Get<TimeSlider>("Clock Track/End Clock Slider").boolValues.at("isStopped"))
        << "a slider that starts on its stop, the last, reads stopped from the start";
    // The slider goes up through its middle stop to the last one and back again. The flag must
    // therefore be set when the middle is reached from either side, and cleared whenever the
    // slider leaves it.
    const struct {
        float travel;
        bool stopped;
    } stops[] = {{0.5f, true}, {0.5f, false}, {-0.5f, true}, {-0.5f, false}};
    for (const auto& s : stops) {
        SlideBy("Clock Track/Clock Slider/Clock Knob", s.travel);
        EXPECT_EQ(clock.boolValues.at("isStopped"), s.stopped) << "at x " << X("Clock Track/Clock Slider");
        const platform::Quat before = room.Find("Clock Track/Long Hand")->transform.localRotation;
        room.Frame(30);
        // Comparing the hand's rotation across 30 frames tests both outcomes: at the stop it must
        // stand still, and at the other stops it must have moved.
        const bool still = RotationAngle(before, room.Find("Clock Track/Long Hand")->transform.localRotation) < 1e-3f;
        EXPECT_EQ(still, s.stopped);
    }
    // Every release ran the chain, including the two that left the clock going.
    EXPECT_EQ(room.Runs("clock set"), 4);
}

TEST_F(DraggedDevicesTest, TimeSliderPutBackOnItsStopByARestoreReadsStopped) {
    // Only the position is written, with no touch and no release, so the flag has to be worked out
    // from where the slider stands on the next frame.
    room.Find("Clock Track/Clock Slider")->transform.localPosition.x = 0.5f;  // what a restore chain does
    room.Frame();
    EXPECT_TRUE(room.Get<TimeSlider>("Clock Track/Clock Slider").boolValues.at("isStopped"));
}

TEST_F(DraggedDevicesTest, PillarTurnsOnlyWhileTheFingerMoves) {
    Vec2 from = room.ScreenPointOf("Pillar/Pillar Column");
    room.Press(from);
    room.MoveTo(from + Vec2(30, 0));
    const float turned = room.Get<Pillar>("Pillar").rotation.y;
    // The expected turn is 30 * 30 * 800 / 600 / 60 = 20 for the 30 pixels moved.
    EXPECT_NEAR(turned, 30 * 30 * 800.0f / 600 / 60, 1e-3f);
    // A turn taken from the distance to the touch-down point would go on growing here; only
    // movement since the last frame may count.
    room.Frame(20);  // the finger holds still
    EXPECT_FLOAT_EQ(room.Get<Pillar>("Pillar").rotation.y, turned);
    // The phone turns: the same 30 pixels now weigh by the new height.
    platform::Screen::SetSize(600, 1200);
    // This is 30 pixels beyond the last point, not 60. At a height of 1200 they give 10 instead of
    // 20, and the new width does not enter the sum.
    room.MoveTo(from + Vec2(60, 0));
    EXPECT_NEAR(room.Get<Pillar>("Pillar").rotation.y - turned, 30 * 30 * 800.0f / 1200 / 60, 1e-3f);
    room.Release();
}

TEST_F(DraggedDevicesTest, JigsawPieceClicksInWithinToleranceOnTheBoardPlane) {
    // The piece is let go 0.049 beside its place, just inside the 0.05 tolerance. The exact
    // comparison that follows shows that it is set on the place and not merely left near it.
    DragPieceTo("Piece", Vec3(0.3f + 0.049f, 0, 0.1f));
    EXPECT_EQ(room.Find("Board/Piece")->transform.localPosition, Vec3(0.3f, 0, 0.1f))
        << "the drag height of 0.1 is above the tolerance of 0.05 and does not count";
    EXPECT_TRUE(room.Get<Jigsaw>("Board/Piece").boolValues.at("isPlaced"));
    EXPECT_EQ(room.Runs("piece placed"), 1);
}

TEST_F(DraggedDevicesTest, JigsawPieceJustBeyondToleranceGlidesHome) {
    DragPieceTo("Piece", Vec3(0.3f + 0.052f, 0, 0.1f));
    Jigsaw& piece = room.Get<Jigsaw>("Board/Piece");
    EXPECT_FALSE(piece.isSolved);
    const Vec3 home(-0.4f, 0, 0);
    // Measured after the release frame, so the next frame can be checked as a single step of the
    // glide.
    const float gap = glm::distance(room.Find("Board/Piece")->transform.localPosition, home);
    room.Frame();
    // A frame closes 5/60 of the remaining gap and leaves about 0.917 of it. After 120 such frames
    // only some 0.00003 of the gap is left, far below the limit of the next check.
    EXPECT_NEAR(glm::distance(room.Find("Board/Piece")->transform.localPosition, home), gap * (1 - 5.0f / 60), 1e-4f);
    room.Frame(120);
    EXPECT_LT(glm::distance(room.Find("Board/Piece")->transform.localPosition, home), 1e-3f);
    EXPECT_EQ(room.Runs("piece placed"), 0);
}

TEST_F(DraggedDevicesTest, JigsawPieceDraggedPastItsBoundIsHeldThereAtDragHeight) {
    // The piece is read while still held, because once released away from its place it starts to
    // glide home.
    DragPieceTo("Piece", Vec3(1.5f, 0, 0.1f), false);
    const Vec3 p = room.Find("Board/Piece")->transform.localPosition;
    EXPECT_FLOAT_EQ(p.x, 0.6f);
    EXPECT_FLOAT_EQ(p.y, 0.1f);
    room.Release();
}

TEST_F(DraggedDevicesTest, JigsawPieceLiftedAgainIsNoLongerPlaced) {
    DragPieceTo("Piece", Vec3(0.3f, 0, 0.1f));
    ASSERT_TRUE(room.Get<Jigsaw>("Board/Piece").boolValues.at("isPlaced"));
    // The drag begins at the tile's current screen point, so it lifts the piece from its place.
    // The target is well away from that place, so the piece cannot click in again.
    DragPieceTo("Piece", Vec3(-0.2f, 0, -0.2f));
    EXPECT_FALSE(room.Get<Jigsaw>("Board/Piece").boolValues.at("isPlaced"));
    room.Frame(120);
    EXPECT_LT(glm::distance(room.Find("Board/Piece")->transform.localPosition, Vec3(-0.4f, 0, 0)), 1e-3f)
        << "loose again, it glides home";
}

TEST_F(DraggedDevicesTest, SolveJigsawPlacesThePieceForGoodWithoutItsChain) {
    // The action is executed directly, with no touch. Its own chain runs, while the one the piece
    // runs when a player places it must stay silent.
    room.Find("Board/Corner Piece")->GetComponent<SolveJigsaw>()->Execute();
    Jigsaw& corner = room.Get<Jigsaw>("Board/Corner Piece");
    EXPECT_EQ(room.Find("Board/Corner Piece")->transform.localPosition, Vec3(-0.3f, 0, 0.2f));
    EXPECT_TRUE(corner.boolValues.at("isPlaced"));
    // The disabled collider is what keeps later touches off the piece, and the drag below tries
    // exactly that.
    EXPECT_FALSE(room.Get<platform::BoxCollider>("Board/Corner Piece/Corner Piece Tile").enabled);
    EXPECT_EQ(room.Runs("corner solved"), 1);
    EXPECT_EQ(room.Runs("corner placed"), 0);
    DragPieceTo("Corner Piece", Vec3(0.5f, 0, -0.2f));
    EXPECT_EQ(room.Find("Board/Corner Piece")->transform.localPosition, Vec3(-0.3f, 0, 0.2f)) << "untouchable";
}

TEST_F(DraggedDevicesTest, ColourTileWithoutAValueStartsTheCycleAtItsFirstColour) {
    CombinationColor& tile = room.Get<CombinationColor>("Colour Tile");
    auto* display = room.Find("Colour Tile")->GetComponent<platform::SpriteRenderer>();
    const platform::Color expected[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    const int indexes[] = {0, 1, 2, 0};
    // Four presses over three colours include the wrap from index 2 back to 0. The first press
    // gives 0 and not 1, because a tile without a stored value has no colour to step on from.
    for (int press = 0; press < 4; ++press) {
        room.Press(room.ScreenPointOf("Colour Tile/Colour Face"));
        EXPECT_FLOAT_EQ(display->color.a, 0.5f) << "dimmed while pressed";
        // The step happens on release, which also has to bring alpha back to 1, as the expected
        // colours require.
        room.Release();
        EXPECT_EQ(tile.intValues.at("value"), indexes[press]);
        EXPECT_EQ(display->color, expected[press]);
    }
    EXPECT_EQ(room.Runs("colour stepped"), 4);
    EXPECT_EQ(std::count(room.sounds.begin(), room.sounds.end(), "ToneBeep"), 4);
}

TEST_F(DraggedDevicesTest, TilePressReleasedWhileTheHeroIsBusyIsCancelled) {
    room.Press(room.ScreenPointOf("Colour Tile/Colour Face"));
    room.hero->isPaused = true;  // a panel opened
    room.Release();
    // With the hero free again, a press that had only been put off would complete on the next tap,
    // so the tap elsewhere proves that it was dropped.
    room.hero->isPaused = false;
    room.Tap(room.ScreenPointOf("Spot A/Marker") + Vec2(0, 200));
    EXPECT_EQ(room.Runs("colour stepped"), 0);
    // The entry must not exist at all: a stored 0 would mean that the tile had already taken its
    // first step.
    EXPECT_EQ(room.Get<CombinationColor>("Colour Tile").intValues.count("value"), 0u);
    EXPECT_FLOAT_EQ(room.Find("Colour Tile")->GetComponent<platform::SpriteRenderer>()->color.a, 1);
}

TEST_F(DraggedDevicesTest, SymbolTileStepsOnPressesAndFromChainsAndShowsARestoredValue) {
    CombinationSprite& tile = room.Get<CombinationSprite>("Symbol Tile");
    auto* window = room.Find("Symbol Tile/Symbol Window")->GetComponent<platform::SpriteRenderer>();
    room.Tap(room.ScreenPointOf("Symbol Tile/Symbol Face"));
    EXPECT_EQ(tile.intValues.at("value"), 1);
    EXPECT_EQ(window->sprite, platform::Sprite::Load("Pictures/Digits/1"));
    EXPECT_EQ(room.Runs("symbol stepped"), 1);
    room.Find("Symbol Tile")->GetComponent<EnterCombinationSprite>()->Execute();
    EXPECT_EQ(tile.intValues.at("value"), 2);
    EXPECT_EQ(room.Runs("symbol stepped"), 1) << "a step from a chain runs no chain of the tile";
    EXPECT_EQ(room.Runs("symbol entered"), 1);
    // Only the number is written; the picture has to follow on the next frame without a press or a
    // chain.
    tile.intValues["value"] = 0;  // a restore
    room.Frame();
    EXPECT_EQ(window->sprite, platform::Sprite::Load("Pictures/Digits/0"));
}

TEST_F(DraggedDevicesTest, CannonPitchStaysWithinItsSignedRange) {
    Cannon& cannon = room.Get<Cannon>("Cannon");
    // 7.5 pixels of finger make one degree, and upward movement lowers the pitch: 37.5 up is -5,
    // while 300 down is 40. Results beyond the limits end on the nearer limit.
    const struct {
        float minRotX, maxRotX;
        float pixelsUp;
        float pitch;
    } cases[] = {
        {0, 60, 37.5f, 0},       // 5° above the horizontal snaps to the lower limit
        {0, 60, -750, 60},      // 100° down snaps to the upper one
        {-20, 60, 37.5f, -5},   // 5° up is within a range that reaches 20° up
        {-20, 60, -300, 40},
    };
    for (const auto& c : cases) {
        cannon.minRotX = c.minRotX;
        cannon.maxRotX = c.maxRotX;
        room.Frame();
        // The limits have just changed, so the pitch is brought into the new range before the
        // starting value is read.
        cannon.LimitRotation();
        const float start = cannon.pitch();
        Vec2 from(400, 300);
        std::vector<Vec2> path;
        for (int i = 1; i <= 10; ++i) path.push_back(from + Vec2(0, c.pixelsUp * i / 10));
        room.Slide(from, path, false);
        room.Release();
        EXPECT_NEAR(cannon.pitch(), c.pitch + start, 0.01f) << c.minRotX << ".." << c.maxRotX << ", " << c.pixelsUp;
        // back to level for the next case
        cannon.minRotX = -90;
        cannon.maxRotX = 90;
        // Turns the pitch back to zero in a single move; a pitch of 60 takes 450 pixels up. The
        // limits are widened first so that they cannot cut the return short.
        room.Slide(from, {from + Vec2(0, cannon.pitch() * 7.5f)});
    }
}

TEST_F(DraggedDevicesTest, CannonTurnsWithTheViewAndStopsAimingWhenTheFingerLiftsBehindAPanel) {
    Cannon& cannon = room.Get<Cannon>("Cannon");
    room.Slide(Vec2(400, 300), {Vec2(420, 300), Vec2(520, 300), Vec2(620, 300)});
    EXPECT_NEAR(room.Find("Cannon")->transform.eulerAngles().y, Heading(), 1e-3f);
    EXPECT_NE(Heading(), 0) << "the aim does not hold the view";
    // The finger is still down when the panel opens, so the cannon has to give up the touch
    // without a normal release.
    room.Slide(Vec2(400, 300), {Vec2(400, 280)}, false);
    room.hero->isPaused = true;
    room.Release();
    EXPECT_FALSE(cannon.isTouched);
}

}  // namespace
}  // namespace hollowmere
