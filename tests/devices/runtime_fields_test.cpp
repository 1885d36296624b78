// Every field a device keeps for itself can also be given by level data: one inactive room
// sets them all (nothing starts, so nothing overwrites them), and each reads back as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/action_recorder.h"
#include "devices/ambient_motion.h"
#include "devices/beeper.h"
#include "devices/calculator.h"
#include "devices/cannon.h"
#include "devices/code_locks.h"
#include "devices/combination_cyclers.h"
#include "devices/encryptor.h"
#include "devices/jigsaw.h"
#include "devices/magnet.h"
#include "devices/mover_loop.h"
#include "devices/pillar.h"
#include "devices/push_buttons.h"
#include "devices/room_effects.h"
#include "devices/rotators.h"
#include "devices/slider_control.h"
#include "devices/snapping_dials.h"
#include "devices/sprite_buttons.h"
#include "devices/sprite_displays.h"
#include "devices/stop_sliders.h"
#include "devices/teleporter.h"
#include "devices/turning_devices.h"
#include "devices/weighing_scale.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace hollowmere {
namespace {

using platform::Vec2;
using platform::Vec3;
using testing::ComponentOn;

// One object of the level file and the checks on its component. The name also serves as trace
// text, so a failed check tells which object it belongs to.
struct RuntimeFields {
    const char* object;
    // Called after the scene is loaded; the lambdas look their component up at that point, so the
    // table holds no pointer into a scene.
    std::function<void()> readBack;
};

// A field that refers to another component must resolve to this very one, so the tests compare
// addresses. It is a function because the component can be looked up only once the scene is
// loaded.
platform::SpriteRenderer* Display() { return &ComponentOn<platform::SpriteRenderer>("Display"); }

// The table is built on the first call and kept for the whole run, which works because its entries
// hold just names and lambdas. A new device field needs its value in runtime_fields.json and a
// line here, and the two must agree.
const std::vector<RuntimeFields>& Cases() {
    static const std::vector<RuntimeFields> cases{
        {"Wheel", [] {
             auto& w = ComponentOn<Wheel>("Wheel");
             EXPECT_TRUE(w.isTouched);
             // Across the table the two-part points run on without repeats, from (1, 2) to (21,
             // 22), so a value that lands in the wrong point field shows up as a mismatch.
             EXPECT_EQ(w.mouseOrigin, Vec2(3, 4));
             EXPECT_FLOAT_EQ(w.rotationSpeed, 9);
             EXPECT_EQ(w.wheelCenter, Vec2(5, 6));
             EXPECT_FLOAT_EQ(w.rotationMagnitude, 1.5f);
             EXPECT_FLOAT_EQ(w.rotationValue, 42);
             EXPECT_EQ(w.flip, -1);
         }},
        {"Crank", [] {
             auto& c = ComponentOn<Crank>("Crank");
             EXPECT_FLOAT_EQ(c.rotationSpeed, 7);
             EXPECT_FLOAT_EQ(c.controlMoveUnit, 2.5f);
             EXPECT_FLOAT_EQ(c.controlRotateUnit, 0.5f);
         }},
        {"Door Handle", [] {
             auto& h = ComponentOn<DoorHandle>("Door Handle");
             // The center is read through a method here, where Wheel and WheelSnap give theirs as
             // a field.
             EXPECT_EQ(h.handleCenter(), Vec2(7, 8));
             EXPECT_FLOAT_EQ(h.rotationValue, -20);
         }},
        {"Lever", [] {
             auto& l = ComponentOn<Lever>("Lever");
             EXPECT_EQ(l.mouseOrigin, Vec2(1, 2));
             EXPECT_FLOAT_EQ(l.delta, 3.5f);
             EXPECT_FLOAT_EQ(l.rotationSpeed, 11);
             EXPECT_FLOAT_EQ(l.rotationValue, 30);
             EXPECT_EQ(l.flip, -1);
         }},
        {"Wheel Snap", [] {
             auto& w = ComponentOn<WheelSnap>("Wheel Snap");
             EXPECT_EQ(w.sides, 6);
             EXPECT_EQ(w.mouseOrigin, Vec2(9, 10));
             EXPECT_EQ(w.wheelCenter, Vec2(11, 12));
             EXPECT_FLOAT_EQ(w.rotationMagnitude, 2);
             EXPECT_EQ(w.flip, -1);
         }},
        {"Dial", [] {
             auto& d = ComponentOn<CombinationLock>("Dial");
             EXPECT_EQ(d.mouseOrigin, Vec2(13, 14));
             EXPECT_FLOAT_EQ(d.delta, 0.25f);
             EXPECT_EQ(d.rotation, Vec3(0, 0, 72));
             EXPECT_EQ(d.flip, -1);
         }},
        {"Rotate Button", [] { EXPECT_TRUE(ComponentOn<ObjectRotateButton>("Rotate Button").isTouched); }},
        {"Fan", [] { EXPECT_FLOAT_EQ(ComponentOn<RotatorConstant>("Fan").dir, -1); }},
        {"Toggle", [] {
             auto& b = ComponentOn<PressableButton>("Toggle");
             EXPECT_TRUE(b.isAnimating);
             EXPECT_TRUE(b.isPressed);
         }},
        {"Sprite Key", [] { EXPECT_EQ(ComponentOn<SpriteButton>("Sprite Key").spriteRenderer, Display()); }},
        {"Picture Row", [] {
             auto& d = ComponentOn<SpriteDisplay>("Picture Row");
             EXPECT_EQ(d.pos, 2);
             EXPECT_EQ(d.spriteRenderer, Display());
         }},
        {"Flame", [] { EXPECT_EQ(ComponentOn<SpriteAnim>("Flame").spriteRenderer, Display()); }},
        {"Glow", [] {
             // The current color and the ranges have six different values, so two channels swapped
             // in loading cannot pass unseen.
             auto& m = ComponentOn<MaterialChanger>("Glow");
             EXPECT_EQ(m.curColor, 1);
             EXPECT_FLOAT_EQ(m.curR, 0.1f);
             EXPECT_FLOAT_EQ(m.curG, 0.2f);
             EXPECT_FLOAT_EQ(m.curB, 0.3f);
             EXPECT_FLOAT_EQ(m.rRange, 0.4f);
             EXPECT_FLOAT_EQ(m.gRange, 0.5f);
             EXPECT_FLOAT_EQ(m.bRange, 0.6f);
         }},
        {"Keypad", [] { EXPECT_EQ(ComponentOn<FixedSizeCodeLock>("Keypad").codes, (std::vector<int>{3, 1})); }},
        {"Sequence", [] { EXPECT_EQ(ComponentOn<SequenceLock>("Sequence").codes, (std::vector<int>{2})); }},
        {"Lights", [] { EXPECT_EQ(ComponentOn<SequenceSprite>("Lights").lastCodePos, 1); }},
        {"Symbols", [] { EXPECT_EQ(ComponentOn<UpDownSpriteLock>("Symbols").codes, (std::vector<int>{4, 0, 2})); }},
        {"Bolt", [] {
             auto& s = ComponentOn<SlideSnap>("Bolt");
             EXPECT_EQ(s.mouseOrigin, Vec2(15, 16));
             EXPECT_FLOAT_EQ(s.delta, 0.75f);
         }},
        {"Gauge", [] {
             auto& s = ComponentOn<ScaleSlider>("Gauge");
             EXPECT_EQ(s.mouseOrigin, Vec2(17, 18));
             EXPECT_FLOAT_EQ(s.deltaX, 1.25f);
             EXPECT_FLOAT_EQ(s.clampDiff, 0.5f);
         }},
        {"Clock", [] { EXPECT_FLOAT_EQ(ComponentOn<TimeSlider>("Clock").curSpeed, 33); }},
        {"Track", [] { EXPECT_TRUE(ComponentOn<SliderControl>("Track").isAnimating); }},
        {"Globe", [] {
             auto& p = ComponentOn<Pillar>("Globe");
             EXPECT_EQ(p.mouseOrigin, Vec2(19, 20));
             EXPECT_FLOAT_EQ(p.delta, 4);
             EXPECT_EQ(p.rotation, Vec3(0, 90, 0));
             EXPECT_EQ(p.flip, -1);
         }},
        {"Train Car", [] { EXPECT_FLOAT_EQ(ComponentOn<MoverLoop>("Train Car").posRange, 6); }},
        {"Star Piece", [] {
             auto& j = ComponentOn<Jigsaw>("Star Piece");
             EXPECT_EQ(j.startPos, Vec3(1, 0, 2));
             EXPECT_FLOAT_EQ(j.planeHeight, 0.9f);
             EXPECT_FLOAT_EQ(j.rayDistance, 2.5f);
             EXPECT_EQ(j.rayPoint, Vec3(0.5f, 0.9f, 1.5f));
             EXPECT_TRUE(j.isSolved);
         }},
        {"Scale", [] {
             auto& s = ComponentOn<WeighingScale>("Scale");
             // The level data gives the rotation in degrees but the field is a quaternion, so it
             // is turned back into angles before comparing. The conversion yields 0..360, so -12
             // comes back as 348, and it can cost a little precision, hence the tolerance.
             EXPECT_NEAR(platform::QuatToEuler(s.leftRot).z, 12, 1e-3);
             EXPECT_NEAR(platform::QuatToEuler(s.rightRot).z, 360 - 12, 1e-3);
             EXPECT_FALSE(s.isBalance);
             EXPECT_TRUE(s.isLeftHeavier);
         }},
        {"Magnet", [] {
             auto& m = ComponentOn<Magnet>("Magnet");
             EXPECT_EQ(m.targetRb, &ComponentOn<platform::Rigidbody>("Body"));
             EXPECT_EQ(m.dir, Vec3(0, 1, 0));
         }},
        {"Cannon", [] {
             auto& c = ComponentOn<Cannon>("Cannon");
             EXPECT_EQ(c.mouseOrigin, Vec2(21, 22));
             EXPECT_FLOAT_EQ(c.deltaY, -0.5f);
         }},
        {"Muzzle", [] {
             auto& s = ComponentOn<CannonShoot>("Muzzle");
             EXPECT_EQ(s.flip, -1);
             // This field takes 0 or 180 and nothing between, as the range test below shows;
             // another number in the level file would stop the load for the whole table.
             EXPECT_EQ(s.reverse, 180);
             EXPECT_TRUE(s.isReloading);
         }},
        {"Lantern", [] {
             auto& w = ComponentOn<Waver>("Lantern");
             EXPECT_FLOAT_EQ(w.pos, 0.2f);
             EXPECT_FLOAT_EQ(w.rot, 5);
         }},
        {"Buoy", [] {
             auto& v = ComponentOn<VerticalMover>("Buoy");
             EXPECT_FLOAT_EQ(v.startPos, 1.5f);
             EXPECT_FLOAT_EQ(v.pos, -0.1f);
         }},
        {"Planet", [] {
             auto& c = ComponentOn<CircularMotion>("Planet");
             EXPECT_EQ(c.center, Vec3(1, 2, 3));
             EXPECT_FLOAT_EQ(c.angle, 0.5f);
             EXPECT_EQ(c.offset, Vec3(0, 1, 0));
         }},
        {"Colour Tile", [] { EXPECT_EQ(ComponentOn<CombinationColor>("Colour Tile").spriteRenderer, Display()); }},
        {"Symbol Tile", [] { EXPECT_EQ(ComponentOn<CombinationSprite>("Symbol Tile").spriteRenderer, Display()); }},
        {"Cipher", [] {
             auto& e = ComponentOn<Encryptor>("Cipher");
             // Vectors compare by length as well as by value, so a list read back with an extra or
             // missing entry fails.
             EXPECT_EQ(e.input, (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(e.output, (std::vector<int>{4, 2, 8}));
         }},
        {"Calculator", [] { EXPECT_EQ(ComponentOn<Calculator>("Calculator").result, 126); }},
        {"Teleporter", [] { EXPECT_FLOAT_EQ(ComponentOn<Teleporter>("Teleporter").waitTime, 0.25f); }},
        {"Lamp", [] { EXPECT_EQ(ComponentOn<Beeper>("Lamp").spriteRenderer, Display()); }},
    };
    return cases;
}

TEST(RuntimeFields, EveryDeviceFieldReadsBackAsTheLevelDataWroteIt) {
    // Created before the load and kept alive until the last read-back, as the components looked up
    // belong to the loaded scene.
    platform::Runtime rt;
    platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/devices/runtime_fields.json", nullptr);
    // One load serves the whole table, so a load that throws fails the test before a single field
    // is compared.
    for (const RuntimeFields& c : Cases()) {
        SCOPED_TRACE(c.object);
        c.readBack();
    }
}

// Values a field's type or meaning cannot hold stop the load naming the field.
TEST(RuntimeFields, ValuesOutsideTheirRangeStopTheLoad) {
// The two references that the devices at a spot need, pasted between raw strings. The compiler
// joins neighboring literals, which would not work with a variable, so this is a macro. Its
// trailing comma lets the tested field follow.
#define HM_AT_SPOT R"("roomController": "roomController", "spot": "spot", )"
    struct Case {
        const char* component;
        // Starts at the field; the file and object are the same for all the rows and are put in
        // front at the comparison.
        const char* problem;
    };
    // A row must not break a rule that is reported ahead of the one tested, so the CannonShoot
    // rows name a cannon. The Lever and WeighingScale rows can do without their required
    // references, since a value of the wrong shape is reported before a missing reference. Ranges
    // are tried from both sides: for 1..360 the values are 0, -4 and 720.
    const Case cases[] = {
        {R"({"type": "Wheel", )" HM_AT_SPOT R"("flip": 0})", "field 'Wheel.flip': 0 is neither 1 nor -1"},
        {R"({"type": "WheelSnap", )" HM_AT_SPOT R"("sides": 0})", "field 'WheelSnap.sides': 0 is outside 1..360"},
        {R"({"type": "CombinationLock", )" HM_AT_SPOT R"("sides": -4})", "field 'CombinationLock.sides': -4 is outside 1..360"},
        {R"({"type": "ObjectRotateButton", )" HM_AT_SPOT R"("sides": 720})",
         "field 'ObjectRotateButton.sides': 720 is outside 1..360"},
        {R"({"type": "CombinationColor", )" HM_AT_SPOT R"("touchedAlpha": 1.5})",
         "field 'CombinationColor.touchedAlpha': 1.5 is outside 0..1"},
        {R"({"type": "CannonShoot", "cannon": "device", "reverse": 90})", "field 'CannonShoot.reverse': 90 is neither 0 nor 180"},
        {R"({"type": "CannonShoot", "cannon": "device", "poolSize": -1})", "field 'CannonShoot.poolSize': -1 is outside 0..64"},
        {R"({"type": "Lever", "mouseOrigin": [1, 2, 3]})", "field 'Lever.mouseOrigin': expected vector2 [x, y], got [1,2,3]"},
        {R"({"type": "WeighingScale", "leftRot": 12})",
         "field 'WeighingScale.leftRot': expected rotation [x, y, z] in degrees, got 12"},
    };
#undef HM_AT_SPOT
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new runtime for each row, because the documents reuse the same ids: room, spot and
        // device.
        platform::Runtime rt;
        // The component text lands in the components list of Device, next to a complete controller
        // and spot. The tail then closes that list, Device, the children, Room, the objects list
        // and the document.
        const std::string document =
            std::string(R"({"objects": [{"name": "Room", "id": "room", "components": [{"type": "RoomController", "id": "roomController", "startingSpot": "spot"}], "children": [{"name": "Spot", "id": "spot", "components": [{"type": "StandSpot", "roomController": "roomController", "point": "spot"}]}, {"name": "Device", "id": "device", "components": [)") +
            c.component + "]}]}]}";
        try {
            platform::SceneFile::LoadDocument(platform::Json::parse(document), "range.json", nullptr);
            ADD_FAILURE() << "loaded";
        } catch (const platform::ContentError& error) {
            // The whole message has to be equal, so a different field named or extra text fails
            // the row; the loop still goes on to the next.
            EXPECT_EQ(std::string(error.what()), std::string("range.json: object 'Room/Device', ") + c.problem);
        }
    }
}

}  // namespace
}  // namespace hollowmere
