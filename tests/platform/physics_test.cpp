// Physics through real pieces: scenes from JSON, taps fed as touches, frames on the fixed
// clock, Bullet answering the ray casts, falling bodies and trigger entries.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/render/camera.h"
#include "platform/physics/collider.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"
#include "platform/app/allocation_count.h"
#include "platform/app/screen.h"

using namespace platform;

namespace physicstest {

// Casts a ray from its camera through every new touch, as a room's tap handler does.
class TapProbe : public Component {
public:
    // Written only on a frame with a new touch, so it still holds the verdict after the release
    // frame that follows.
    std::string lastHit;
    RaycastHit hit;
    void Update() override {
        if (!Input::GetPointerDown()) return;
        // The probe has to sit on the same object as its camera, since the component is
        // dereferenced without a check.
        lastHit = Physics::RaycastFromScreen(*GetComponent<Camera>(), Input::pointerPosition(), hit)
                      ? hit.collider->object().name
                      : "(nothing)";
    }
};

// Moves its target in Update once armed: the game moving things mid-frame.
class Mover : public Component {
public:
    // Filled from the scene file, where the field names the target by its id.
    Transform* target = nullptr;
    Vec3 to{0};
    // Not among the registered fields: a test sets it in code. Update clears it, so one arming
    // makes one move and later frames leave the target alone.
    bool armed = false;
    void Update() override {
        if (!armed) return;
        target->localPosition = to;
        armed = false;
    }
};

// Counts entries and keeps the collider of the latest one. Placed on both the trigger and the
// body, it shows that each side is told about the other.
class TriggerCounter : public Component {
public:
    int count = 0;
    Collider* other = nullptr;
    void OnTriggerEnter(Collider& c) override {
        ++count;
        other = &c;
    }
};

// Registration lets the scenes below name these types in their JSON and set the listed fields.
REGISTER_COMPONENT(TapProbe, Component, FIELD(lastHit));
REGISTER_COMPONENT(Mover, Component, FIELD(target), FIELD(to));
REGISTER_COMPONENT(TriggerCounter, Component, FIELD(count));

}  // namespace physicstest

using physicstest::Mover;
using physicstest::TapProbe;
using physicstest::TriggerCounter;

namespace {

// The default gravity the falling tests count on; ABodyFallsUnderGravityAndEntersATriggerOnce
// checks that the physics starts with it.
constexpr float kG = 9.81f;
// Length of one frame on the fixed clock, so 60 frames are one second of motion.
constexpr float kDt = 1.0f / 60.0f;

// Every test gets a fresh runtime and scripted input, loads a scene from JSON and then alternates
// between changing it, running frames and casting rays.
class PhysicsTest : public ::testing::Test {
protected:
    // The fixed step makes motion depend on the number of frames and not on how fast the machine
    // runs them. The screen size matters to TapOn, which goes through screen coordinates.
    void SetUp() override {
        Screen::SetSize(800, 600);
        rt.clock().SetFixedStep(true);
        input.Attach();
    }
    // The screen size is static and outlives the fixture, so it is set again for whichever test
    // comes next.
    void TearDown() override { Screen::SetSize(1280, 720); }

    void Load(const std::string& text) { SceneFile::LoadDocument(Json::parse(text), "physics test", nullptr); }
    // The name must exist in the loaded scene, because the result is dereferenced either way.
    // Inactive objects are found too, which CollidersOnInactiveObjectsAreNotHit needs to switch
    // one on.
    SceneObject& Object(const char* name) {
        SceneObject* o = rt.FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // The component must be present. A base type works as well: asking for Collider finds a box or
    // a sphere.
    template <class T> T& Get(const char* name) { return *Object(name).GetComponent<T>(); }

    // The direction may have any length except zero; it is normalized here so that distances come
    // out in world units. A miss gives an empty optional.
    std::optional<RaycastHit> Cast(Vec3 from, Vec3 direction, float maxDistance = Physics::kInfinity) {
        RaycastHit hit;
        if (!Physics::Raycast(Ray{from, glm::normalize(direction)}, hit, maxDistance)) return std::nullopt;
        return hit;
    }
    // Uses the same word for a miss as TapProbe, so both kinds of check read alike.
    std::string NameHit(Vec3 from, Vec3 direction) {
        auto hit = Cast(from, direction);
        return hit ? hit->collider->object().name : "(nothing)";
    }

    // A finger down and up on a world point, as the player would tap it; the probe's verdict.
    std::string TapOn(Vec3 world) {
        // The tap only fixes a line from the camera through this point; whatever lies nearest on
        // that line is hit, even far in front of the point.
        Vec3 screen = Get<Camera>("Camera").WorldToScreenPoint(world);
        input.Press({screen.x, screen.y});
        rt.Frame();
        // The finger must come up and a frame must pass, or the next call's press would not count
        // as a new touch.
        input.Release();
        rt.Frame();
        return Get<TapProbe>("Camera").lastHit;
    }

    Runtime rt;
    ScriptedInput input;
};

// A camera at the origin looking along +z; two boxes on one line of sight from it.
const char* kTwoBoxes = R"({"objects": [
    {"name": "Mover", "components": [{"type": "Mover", "target": "far"}]},
    {"name": "Camera", "components": [{"type": "Camera"}, {"type": "TapProbe"}]},
    {"name": "Near", "transform": {"position": [1, 0.5, 5]},
     "components": [{"type": "BoxCollider", "enabled": false}]},
    {"name": "Far", "id": "far", "transform": {"position": [2, 1, 10]},
     "components": [{"type": "BoxCollider", "size": [1, 2, 1], "isTrigger": false}]},
    {"name": "Hidden", "active": false, "transform": {"position": [0.6, 0.3, 3]},
     "components": [{"type": "SphereCollider", "radius": 0.4}]}
]})";

// The centres of Near, Far and Hidden are all multiples of (1, 0.5, 5), so one tap on Far's centre
// runs through all three. Which one answers depends only on what is switched on.
TEST_F(PhysicsTest, TapHitsTheNearestEnabledColliderOnItsLine) {
    Load(kTwoBoxes);
    rt.Frame();
    auto& near = Get<BoxCollider>("Near");
    EXPECT_EQ(TapOn({2, 1, 10}), "Far") << "the disabled near box is passed through";

    near.enabled = true;
    EXPECT_EQ(TapOn({2, 1, 10}), "Near");
    // A reference into the probe, so it has to be read before the next tap writes over it.
    const RaycastHit& hit = Get<TapProbe>("Camera").hit;
    // The unit box is centred at z = 5 and its near face lies at 4.5. The line has x = z / 5,
    // which gives 0.9 there.
    EXPECT_NEAR(hit.point.z, 4.5f, 2e-3f) << "enters through the near face";
    EXPECT_NEAR(hit.point.x, 0.9f, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Distance counts from the ray's own origin, so the ray is built again from the camera instead
    // of taking the camera's position for its start. Near's centre is on the tapped line, so it is
    // the same ray.
    Ray ray = Get<Camera>("Camera").ScreenPointToRay(Vec2(Get<Camera>("Camera").WorldToScreenPoint({1, 0.5f, 5})));
    EXPECT_NEAR(hit.distance, glm::length(hit.point - ray.origin), 2e-3f);

    near.enabled = false;
    EXPECT_EQ(TapOn({2, 1, 10}), "Far");
}

TEST_F(PhysicsTest, CollidersOnInactiveObjectsAreNotHit) {
    Load(kTwoBoxes);
    rt.Frame();
    SceneObject& hidden = Object("Hidden");
    EXPECT_EQ(TapOn({2, 1, 10}), "Far");
    // Hidden's collider was enabled all along; only its object was inactive. At z = 3 it is then
    // the first thing on the line.
    hidden.SetActive(true);
    EXPECT_EQ(TapOn({2, 1, 10}), "Hidden");
    hidden.SetActive(false);
    EXPECT_EQ(TapOn({2, 1, 10}), "Far");

    // An inactive parent hides its children's colliders too.
    Object("Far").transform.SetParent(&hidden.transform);
    // Near is disabled and Hidden is inactive, so with Far below Hidden nothing is left to hit.
    EXPECT_EQ(TapOn({2, 1, 10}), "(nothing)");
}

TEST_F(PhysicsTest, ABoxMovedThisFrameIsHitAtItsNewPlace) {
    Load(kTwoBoxes);
    rt.Frame();
    // The Mover object stands first in the scene, and the expected hit relies on its Update
    // running before the probe's.
    auto& mover = Get<Mover>("Mover");
    mover.to = {-3, -2, 8};
    mover.armed = true;  // moves Far in this frame's updates, before the probe casts
    EXPECT_EQ(TapOn({-3, -2, 8}), "Far");

    // Outside a frame too: a ray cast sees the transform as it is now.
    Object("Far").transform.localPosition = {0, 0, 20};
    // No frame runs between the change and the cast, so the query itself has to take up the new
    // transform.
    EXPECT_EQ(NameHit({0, 0, 0}, {0, 0, 1}), "Far");
    EXPECT_EQ(NameHit({0, 0, 0}, {-3, -2, 8}), "(nothing)");
}

// Destroying an object takes two stages here: rays must ignore it from the call on, while the
// lookup by name is checked only after frames have run.
TEST_F(PhysicsTest, DestroyedCollidersLeaveRayCastsAtOnce) {
    Load(kTwoBoxes);
    Get<BoxCollider>("Near").enabled = true;
    EXPECT_EQ(NameHit({0, 0, 0}, {1, 0.5f, 5}), "Near");
    rt.Destroy(&Object("Near"));
    EXPECT_EQ(NameHit({0, 0, 0}, {1, 0.5f, 5}), "Far") << "in the same frame";
    rt.RunFrames(2);
    EXPECT_EQ(rt.FindObject("Near"), nullptr);
    EXPECT_EQ(NameHit({0, 0, 0}, {1, 0.5f, 5}), "Far");
}

// The zone fills z from 3.5 to 6.5, in front of the wall, yet the ray must report the wall's near
// face at 9.5. Limits of 9.4 and 9.6 fall just short of that face and just past it, and a limit of
// 0 reaches nothing.
TEST_F(PhysicsTest, RaysPassThroughTriggersAndStopAtTheirLimit) {
    Load(R"({"objects": [
        {"name": "Zone", "transform": {"position": [0, 0, 5]},
         "components": [{"type": "BoxCollider", "size": [3, 3, 3], "isTrigger": true}]},
        {"name": "Wall", "transform": {"position": [0, 0, 10]}, "components": [{"type": "BoxCollider"}]}
    ]})");
    auto hit = Cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "Wall");
    EXPECT_NEAR(hit->distance, 9.5f, 2e-3f);
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 9.4f));
    EXPECT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, 9.6f));
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, -1})) << "nothing behind";
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 0));
}

// Rays along +z from (x, 0, 0) at one shaped object whose centre is at z = 10.
TEST_F(PhysicsTest, ObjectScaleShapesTheCollider) {
    struct Case {
        const char* what;
        const char* object;
        float rayX;
        float distance;  // < 0: a miss
    };
    // The shapes centre on z = 10, so the expected distance is 10 less half the depth. Size 3
    // times scale 2 is 6 deep, giving 7. The child at local z = 5 under scale 2 lands at 10 and is
    // 2 deep, giving 9. The offset of 2 is doubled and added to 6, again 10 with depth 2. The
    // sphere's default radius 0.5 times its largest scale 3 is 1.5, giving 8.5.
    const Case cases[] = {
        {"unit box, ray beside it", R"({"transform": {"position": [0, 0, 10]}, "components": [{"type": "BoxCollider"}]})",
         0.9f, -1},
        {"box widened by scale",
         R"({"transform": {"position": [0, 0, 10], "scale": [4, 1, 1]}, "components": [{"type": "BoxCollider"}]})", 0.9f,
         9.5f},
        {"box deepened by scale",
         R"({"transform": {"position": [0, 0, 10], "scale": [1, 1, 6]}, "components": [{"type": "BoxCollider"}]})", 0,
         7},
        {"size and scale multiply",
         R"({"transform": {"position": [0, 0, 10], "scale": [1, 1, 2]}, "components": [{"type": "BoxCollider", "size": [1, 1, 3]}]})",
         0, 7},
        {"a mirrored box keeps its extent",
         R"({"transform": {"position": [0, 0, 10], "scale": [-4, 1, 1]}, "components": [{"type": "BoxCollider"}]})",
         1.5f, 9.5f},
        {"a parent's scale reaches the child",
         R"({"transform": {"scale": [2, 2, 2]}, "children": [{"name": "Shape", "transform": {"position": [0, 0, 5]},
             "components": [{"type": "BoxCollider"}]}]})",
         0.9f, 9},
        {"a turned box shows its long side",
         R"({"transform": {"position": [0, 0, 10], "rotation": [0, 90, 0]}, "components": [{"type": "BoxCollider", "size": [6, 1, 1]}]})",
         0, 7},
        {"the centre offset is scaled",
         R"({"transform": {"position": [0, 0, 6], "scale": [1, 1, 2]}, "components": [{"type": "BoxCollider", "center": [0, 0, 2]}]})",
         0, 9},
        {"a sphere grows by its largest axis",
         R"({"transform": {"position": [0, 0, 10], "scale": [1, 3, 1]}, "components": [{"type": "SphereCollider"}]})", 0,
         8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the single object in the list a scene document expects.
        Json doc = {{"objects", Json::array({Json::parse(c.object)})}};
        auto roots = SceneFile::LoadDocument(doc, c.what, nullptr);
        auto hit = Cast({c.rayX, 0, 0}, {0, 0, 1});
        EXPECT_EQ(hit.has_value(), c.distance >= 0);
        // The check above does not stop the test, so an unexpected miss must not be dereferenced
        // here.
        if (hit && c.distance >= 0) {
            EXPECT_NEAR(hit->distance, c.distance, 3e-3f);
            EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
        }
        // Each shape goes before the next one loads; otherwise an earlier, nearer one could answer
        // the next ray.
        rt.Destroy(roots.front());
        rt.Frame();
    }
}

TEST_F(PhysicsTest, SphereIsHitOnItsSurface) {
    Load(R"({"objects": [{"name": "Ball", "transform": {"position": [0, 0, 10], "scale": [2, 2, 2]},
                          "components": [{"type": "SphereCollider", "radius": 0.5}]}]})");
    struct Case {
        Vec3 from;
        Vec3 direction;
        float distance;
        Vec3 normal;
    };
    // Radius 0.5 under scale 2 is a ball of radius 1. A ray 0.6 off the centre line meets it 0.8
    // before the centre, since 0.6² + 0.8² = 1, so the distance is 9.2 and the normal is (0.6, 0,
    // -0.8).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 9, {0, 0, -1}},
        {{0.6f, 0, 0}, {0, 0, 1}, 10 - 0.8f, {0.6f, 0, -0.8f}},
        {{0, 20, 10}, {0, -1, 0}, 19, {0, 1, 0}},
        {{3, 0, 10}, {-1, 0, 0}, 2, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto hit = Cast(c.from, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 3e-3f);
        EXPECT_LT(glm::length(hit->point - (c.from + glm::normalize(c.direction) * c.distance)), 3e-3f);
        EXPECT_LT(glm::length(hit->normal - c.normal), 3e-3f);
    }
    // Just outside the radius of 1, so the surface must not reach further than it should.
    EXPECT_FALSE(Cast({1.05f, 0, 0}, {0, 0, 1}));
}

// A ball dropped from the origin, through a trigger zone, onto a floor inside the zone.
const char* kDrop = R"({"objects": [
    {"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.25}, {"type": "Rigidbody"},
                                    {"type": "TriggerCounter"}]},
    {"name": "Zone", "transform": {"position": [0, -8, 0]},
     "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "TriggerCounter"}]},
    {"name": "Floor", "transform": {"position": [0, -9.5, 0]},
     "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]}
]})";

TEST_F(PhysicsTest, ABodyFallsUnderGravityAndEntersATriggerOnce) {
    Load(kDrop);
    EXPECT_EQ(Physics::gravity(), Vec3(0, -kG, 0));
    // One second of fall is g / 2, about 4.9. Moving in whole frames adds a little, about 0.08,
    // which the tolerance of 0.1 allows for. The ball's underside is then near -5.2 and the zone
    // begins at -6.
    rt.RunFrames(60);
    SceneObject& ball = Object("Ball");
    EXPECT_NEAR(ball.transform.position().y, -kG / 2, 0.1f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, -kG, 1e-3f);
    EXPECT_EQ(Get<TriggerCounter>("Zone").count, 0) << "still above the zone";

    rt.RunFrames(600);  // lands on the floor inside the zone and comes to rest there
    // The floor's top is at -9.5 + 0.5 = -9, and the ball rests one radius above it.
    EXPECT_NEAR(ball.transform.position().y, -9 + 0.25f, 0.05f);
    auto& zone = Get<TriggerCounter>("Zone");
    auto& self = Get<TriggerCounter>("Ball");
    // The ball stays in the zone for hundreds of frames and still counts as one entry. Its own
    // count is 1 as well, because touching the solid floor is no trigger entry.
    EXPECT_EQ(zone.count, 1);
    EXPECT_EQ(zone.other, ball.GetComponent<Collider>());
    EXPECT_EQ(self.count, 1);
    EXPECT_EQ(self.other, Object("Zone").GetComponent<Collider>());
}

TEST_F(PhysicsTest, ATriggerSwitchedOffAndOnAroundABodyIsEnteredAgain) {
    Load(kDrop);
    // Five seconds, long enough for the ball to have landed and come to rest inside the zone.
    rt.RunFrames(300);
    ASSERT_EQ(Get<TriggerCounter>("Zone").count, 1);
    auto& trigger = Get<BoxCollider>("Zone");
    trigger.enabled = false;
    // Frames must run while the trigger is off, so that the physics sees the ball as gone before
    // it is switched on again.
    rt.RunFrames(2);
    trigger.enabled = true;
    rt.RunFrames(2);
    EXPECT_EQ(Get<TriggerCounter>("Zone").count, 2);
    rt.Destroy(&Object("Zone"));
    rt.RunFrames(2);
    // Removing the zone adds no entry: the ball keeps the two from the fall and the switching on.
    EXPECT_EQ(Get<TriggerCounter>("Ball").count, 2);
}

TEST_F(PhysicsTest, AKinematicBodyPutIntoATriggerEntersItEachTime) {
    Load(R"({"objects": [
        {"name": "Key", "transform": {"position": [0, 5, 0]},
         "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "Rigidbody", "isKinematic": true},
                        {"type": "TriggerCounter"}]},
        {"name": "Slot", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerCounter"}]}
    ]})");
    rt.RunFrames(5);
    Transform& key = Object("Key").transform;
    auto& slot = Get<TriggerCounter>("Slot");
    EXPECT_EQ(slot.count, 0);
    // Well inside the slot's radius of 0.5. The body is placed there without any velocity, and
    // staying for 120 frames makes one entry.
    key.localPosition = {0, 0.1f, 0};
    rt.RunFrames(120);
    EXPECT_EQ(slot.count, 1);
    EXPECT_EQ(Get<TriggerCounter>("Key").count, 1);
    // A single frame outside is enough for the next placement to count as a new entry.
    key.localPosition = {0, 5, 0};
    rt.Frame();
    key.localPosition = {0, 0, 0};
    rt.Frame();
    EXPECT_EQ(slot.count, 2);
}

TEST_F(PhysicsTest, OnlyDynamicBodiesWithGravityFall) {
    struct Case {
        bool kinematic;
        bool useGravity;
        bool falls;
    };
    // The kinematic case keeps gravity switched on, which shows that being kinematic wins over it.
    const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kinematic " << c.kinematic << " gravity " << c.useGravity);
        Json doc = Json::parse(R"({"objects": [{"name": "Body", "transform": {"position": [0, 3, 0]},
            "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]})");
        doc["objects"][0]["components"][1]["isKinematic"] = c.kinematic;
        doc["objects"][0]["components"][1]["useGravity"] = c.useGravity;
        auto roots = SceneFile::LoadDocument(doc, "fall", nullptr);
        rt.RunFrames(30);
        // Half a second of fall is about 1.2, from 3 to below 2. The other two bodies must not
        // move at all, hence the exact comparison.
        float y = roots.front()->transform.position().y;
        if (c.falls)
            EXPECT_LT(y, 2);
        else
            EXPECT_EQ(y, 3);
        rt.Destroy(roots.front());
        rt.Frame();
    }
}

TEST_F(PhysicsTest, AKinematicBodyFollowsTheGameAndFallsOnceReleased) {
    Load(R"({"objects": [{"name": "Lid", "transform": {"position": [0, 0, 10]},
        "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})");
    rt.RunFrames(30);
    auto& body = Get<Rigidbody>("Lid");
    Transform& t = Object("Lid").transform;
    // Compared exactly: the physics must not write even a rounding error back to a body the game
    // holds.
    EXPECT_EQ(t.position(), Vec3(0, 0, 10));

    t.localPosition = {0, 4, 10};
    auto hit = Cast({0, 4, 0}, {0, 0, 1});
    ASSERT_TRUE(hit) << "seen where the game put it";
    EXPECT_NEAR(hit->distance, 9.5f, 2e-3f);

    // The fall has to begin at the height of 4 where the game last put the lid, not at the place
    // it was loaded. Half a second then takes about 1.23 off that height.
    body.SetKinematic(false);
    rt.RunFrames(30);
    EXPECT_NEAR(t.position().y, 4 - 0.5f * kG * 0.25f, 0.1f);
    EXPECT_LT(body.velocity().y, -4);
}

// A room holds bodies resting, held by the game, with colliders riding on them: frames in
// which none of them changes make no heap allocation for the physics.
TEST_F(PhysicsTest, FramesWithBodiesAtRestAllocateNothing) {
    Load(R"({"objects": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Held", "transform": {"position": [0, 3, 0]},
         "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}],
         "children": [{"name": "Handle", "transform": {"position": [0, 1, 0]},
                       "components": [{"type": "SphereCollider", "radius": 0.2}]}]},
        {"name": "Floating", "transform": {"position": [4, 3, 0]},
         "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}]},
        {"name": "Zone", "transform": {"position": [-4, 1, 0]},
         "components": [{"type": "BoxCollider", "isTrigger": true}]}
    ]})");
    // The first frames may allocate while the bodies are set up; only the frames after them are
    // measured.
    rt.RunFrames(10);
    // The count is taken around whole frames, so an allocation anywhere in them would show, not
    // just one in the physics.
    std::uint64_t before = HeapAllocations();
    rt.RunFrames(20);
    EXPECT_EQ(HeapAllocations() - before, 0u);
    // The handle sits at 3 + 1 = 4, above the held box's top at 3.5, so this ray can only meet the
    // handle. It guards against frames that are cheap because the collider was dropped.
    ASSERT_TRUE(Cast({0, 4, -5}, {0, 0, 1})) << "the riding handle is still there";
    EXPECT_EQ(Cast({0, 4, -5}, {0, 0, 1})->collider->object().name, "Handle");
}

TEST_F(PhysicsTest, ForcesChangeVelocityByTheirKind) {
    Load(R"({"objects": [{"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 2}]}]})");
    // Gravity is off so that the push alone accounts for each change in velocity.
    Physics::SetGravity({0, 0, 0});
    rt.Frame();
    auto& body = Get<Rigidbody>("Crate");
    struct Case {
        ForceMode mode;
        float change;  // along x, for a push of 6 on a mass of 2
    };
    // With a push of 6, a mass of 2 and a frame of 1/60 second: Force gives 0.05, Acceleration
    // ignores the mass and gives 0.1, Impulse ignores the time and gives 3, VelocityChange ignores
    // both and gives 6.
    const Case cases[] = {{ForceMode::Force, 6 * kDt / 2},
                          {ForceMode::Acceleration, 6 * kDt},
                          {ForceMode::Impulse, 3},
                          {ForceMode::VelocityChange, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Sets a known start for each case, wiping out the last push. The y part shows that a push
        // along x leaves the rest alone.
        body.SetVelocity({0, 1, 0});
        body.AddForce({6, 0, 0}, c.mode);
        // Read before any frame has run: the push shows in the velocity at once, and the check
        // after the frame makes sure it is not applied a second time.
        EXPECT_NEAR(body.velocity().x, c.change, 1e-5f);
        Vec3 before = Object("Crate").transform.position();
        rt.Frame();
        EXPECT_NEAR(body.velocity().x, c.change, 1e-4f) << "kept without gravity or drag";
        EXPECT_NEAR(body.velocity().y, 1, 1e-4f);
        EXPECT_NEAR(Object("Crate").transform.position().x - before.x, c.change * kDt, 1e-4f);
    }

    body.SetKinematic(true);
    rt.Frame();
    body.AddForce({6, 0, 0}, ForceMode::Impulse);
    // The earlier motion along y is gone too, so the whole velocity is zero.
    EXPECT_EQ(body.velocity(), Vec3(0)) << "a kinematic body takes no force";
}

TEST_F(PhysicsTest, GravityAndDragShapeTheMotion) {
    Load(R"({"objects": [
        {"name": "Feather", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "drag": 1}]},
        {"name": "Stone", "transform": {"position": [5, 0, 0]}, "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]}
    ]})");
    // Gravity can point anywhere. One second at 2 gives the stone a speed of 2 along z, and its
    // height stays exactly 0 because nothing pulls it down any more.
    Physics::SetGravity({0, 0, 2});
    EXPECT_EQ(Physics::gravity(), Vec3(0, 0, 2));
    rt.RunFrames(60);
    EXPECT_NEAR(Get<Rigidbody>("Stone").velocity().z, 2, 1e-3f);
    EXPECT_EQ(Object("Stone").transform.position().y, 0);

    Physics::SetGravity({0, 0, 0});
    // Replaces whatever speed the feather gained under the earlier gravity, so only the drag acts
    // on a known start.
    Get<Rigidbody>("Feather").SetVelocity({10, 0, 0});
    rt.RunFrames(60);
    // Drag 1 lets speed decay as e^-t, so after one second 10 has become about 3.68.
    EXPECT_NEAR(Get<Rigidbody>("Feather").velocity().x, 10 * std::exp(-1.0f), 0.02f);
}

TEST_F(PhysicsTest, ABodyMovedByTheGameGoesOnFromThere) {
    Load(R"({"objects": [{"name": "Puck", "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "useGravity": false}]}]})");
    auto& body = Get<Rigidbody>("Puck");
    rt.Frame();
    body.SetVelocity({6, 0, 0});
    rt.RunFrames(10);
    Transform& t = Object("Puck").transform;
    // Ten frames at speed 6 cover 6 * 10 / 60 = 1.
    EXPECT_NEAR(t.position().x, 1, 1e-3f);
    t.SetPosition({0, 5, 0});
    rt.RunFrames(10);
    // Moving the body keeps its velocity: it covers another 1 along x, now from the new place. Had
    // the physics written its own old position back, y would have returned to 0.
    EXPECT_LT(glm::length(t.position() - Vec3(1, 5, 0)), 1e-3f);
    EXPECT_NEAR(body.velocity().x, 6, 1e-4f);
}

// The key reaches up to 0.1 above its centre and the grip starts right there, so the two touch.
// They must act as one body and not push against each other.
TEST_F(PhysicsTest, CollidersBelowABodyRideWithItWithoutHoldingItBack) {
    Load(R"({"objects": [{"name": "Key", "transform": {"position": [0, 0, 10]},
        "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "Rigidbody"}],
        "children": [{"name": "Grip", "transform": {"position": [0, 0.2, 0]},
                      "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]}]}]})");
    rt.RunFrames(60);
    // Both rays below aim relative to the fallen height, which shows that the grip came down with
    // the key.
    float y = Object("Key").transform.position().y;
    EXPECT_NEAR(y, -kG / 2, 0.1f) << "falls freely";
    EXPECT_EQ(NameHit({0, y + 0.2f, 0}, {0, 0, 1}), "Grip");
    EXPECT_EQ(NameHit({0, y, 0}, {0, 0, 1}), "Key");
}

TEST_F(PhysicsTest, WorldBoundsCoverTheTurnedScaledShape) {
    Load(R"({"objects": [
        {"name": "Box", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 1, 1]},
         "components": [{"type": "BoxCollider", "size": [1, 2, 3], "center": [0.5, 0, 0]}]},
        {"name": "Ball", "transform": {"position": [0, 1, 0], "scale": [1, 2, 0.5]},
         "components": [{"type": "SphereCollider", "radius": 1}]}
    ]})");
    Bounds box = Get<BoxCollider>("Box").WorldBounds();
    // The offset 0.5 is doubled by the scale to 1 and turned from +x to -z, taking the centre from
    // z = 3 to 2. The scaled size (2, 2, 3) swaps x and z in the turn and becomes (3, 2, 2).
    EXPECT_LT(glm::length(box.center - Vec3(1, 2, 2)), 1e-5f);  // the offset turned with the box
    EXPECT_LT(glm::length(box.size - Vec3(3, 2, 2)), 1e-5f);
    Bounds ball = Get<SphereCollider>("Ball").WorldBounds();
    // The largest scale, 2, sets the radius on all axes, as it does for ray casts, so the ball is
    // 4 across even where its scale is 0.5. Centred at y = 1 it ends at 3, between the two points
    // tested next.
    EXPECT_LT(glm::length(ball.size - Vec3(4)), 1e-5f);
    EXPECT_TRUE(ball.Contains({0, 2.9f, 0}));
    EXPECT_FALSE(ball.Contains({0, 3.1f, 0}));
}

}  // namespace
