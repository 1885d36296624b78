// What the renderer's components show after the appearance actions: the sprite and tint
// of a sprite display, the colour of new particles, and the lamps' intensities.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "action_recorder.h"
#include "core/appearance_actions.h"
#include "core/game_manager.h"
#include "core/room_controller.h"
#include "platform/render/light.h"
#include "platform/scene/runtime.h"

namespace hollowmere {
namespace {

using platform::Color;
using platform::SpriteRenderer;
using testing::ActionRecorder;
using testing::ComponentOn;
using testing::ObjectNamed;

// Runs each appearance action directly through Execute on the "Appearance" object, then reads the
// outcome from the sprite, particle or lamp component it should have changed. The fixture loads
// the room for each test, with the run log cleared and the first frame done. Where a test expects
// "after look" in the log, it checks that the chain went on after the action.
class AppearanceActionsTest : public testing::ActionFixture<> {
protected:
    AppearanceActionsTest() : ActionFixture("appearance_actions.json") {}
    SpriteRenderer& sign() { return ComponentOn<SpriteRenderer>("Sign"); }
    float Intensity(const std::string& lamp) { return ComponentOn<platform::DirectionalLight>(lamp).intensity; }
};

TEST_F(AppearanceActionsTest, SetSpriteShowsThePictureWithItsTint) {
    ComponentOn<SetSprite>("Appearance").Execute();
    // Checked first because two empty sprites could compare equal, and the next line would then
    // pass without any picture.
    ASSERT_TRUE(sign().sprite);
    EXPECT_EQ(sign().sprite, platform::Sprite::Load("Pictures/Bag"));
    EXPECT_EQ(sign().color, Color(1, 0, 0, 1));
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after look"}));
}

TEST_F(AppearanceActionsTest, TintComesFromTheSourcesValue) {
    const platform::SpriteRef before = sign().sprite;
    ComponentOn<SetSpriteColorFromValue>("Appearance").Execute();
    EXPECT_EQ(sign().color, Color(0, 0, 1, 1)) << "value 2 picks the third colour";
    EXPECT_EQ(sign().sprite, before);

    // Changing the dial between runs shows that the value is read at each Execute: 2 gave the
    // third colour, 0 now gives the first.
    ComponentOn<RoomObject>("Dial").intValues["value"] = 0;
    ComponentOn<SetSpriteColorFromValue>("Appearance").Execute();
    EXPECT_EQ(sign().color, Color(1, 0, 0, 1));
}

TEST_F(AppearanceActionsTest, FollowSpriteCopiesThePictureButNotTheTint) {
    ComponentOn<FollowSprite>("Appearance").Execute();
    EXPECT_EQ(sign().sprite, ComponentOn<SpriteRenderer>("Badge").sprite);
    EXPECT_EQ(sign().color, Color(1, 1, 1, 1));
}

TEST_F(AppearanceActionsTest, ParticleColourReachesOnlyParticlesBornAfterIt) {
    auto& sparks = ComponentOn<platform::ParticleEmitter>("Sparks");
    rt.RunFrames(30);
    // The count marks the border between old and new particles. The loop below relies on older
    // particles staying at the front and none of them dying within these frames.
    const size_t bornBefore = sparks.particles().size();
    ASSERT_GT(bornBefore, 0u);

    ComponentOn<SetParticleColor>("Appearance").Execute();
    rt.RunFrames(30);
    // Without newly born particles the loop would check only the old colour.
    ASSERT_GT(sparks.particles().size(), bornBefore);
    for (size_t i = 0; i < sparks.particles().size(); ++i)
        EXPECT_EQ(sparks.particles()[i].color, i < bornBefore ? Color(1, 1, 1, 1) : Color(0, 1, 0, 1)) << i;
}

TEST_F(AppearanceActionsTest, ChangeLightsSetsTheFirstLampsOnly) {
    // The room's link to its game manager is set by hand here, before either ChangeLights runs.
    ComponentOn<RoomController>("Room").gameManager = &ComponentOn<GameManager>("Game");
    // The two ChangeLights on this object are told apart by position: the first alters only Lamp0,
    // the second all three lamps.
    auto changes = ObjectNamed("Appearance").GetComponents<ChangeLights>();

    changes[0]->Execute();
    EXPECT_EQ(Intensity("Lamp0"), 0.25f);
    EXPECT_EQ(Intensity("Lamp1"), 1.0f);
    EXPECT_EQ(Intensity("Lamp2"), 1.0f);
    EXPECT_EQ(ActionRecorder::Log(), (std::vector<std::string>{"after look"}));

    changes[1]->Execute();  // one entry more than the scene has lamps
    EXPECT_EQ(Intensity("Lamp0"), 0.1f);
    EXPECT_EQ(Intensity("Lamp1"), 0.2f);
    EXPECT_EQ(Intensity("Lamp2"), 0.3f);
}

}  // namespace
}  // namespace hollowmere
