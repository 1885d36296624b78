// The player's side of the game scene; see walkthrough.h.
#include "support/walkthrough.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "inventory/game_item_obtained_controller.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/physics/collider.h"
#include "platform/app/screen.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "shell/audio_manager.h"
#include "shell/preload_manager.h"
#include "shell/scene_names.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"

namespace hollowmere::testing {

using platform::Vec2;
using platform::Vec3;

// The screen, fixed-step time, the script's input and, when asked for, the tape.
void Walkthrough::Boot(int width, int height) {
    platform::Screen::SetSize(width, height);
    // A fixed step makes frame counts repeatable, which the frame caps and the waits of a set
    // number of frames rely on.
    rt_.clock().SetFixedStep(true);
    input_.Attach();
    const char* tape = std::getenv("HOLLOWMERE_RECORD_INPUT");
    // An unset and an empty variable both mean no recording. A tape that cannot be opened fails
    // the test but lets it run on.
    if (!tape || !*tape) return;
    if (recorder_.Open(tape))
        recorder_.Attach(rt_.system<platform::InputSystem>());
    else
        ADD_FAILURE() << "cannot write the input tape " << tape;
}

Walkthrough::Walkthrough(int level, int width, int height, bool startUp) {
    Boot(width, height);
    // The level, the load flag and the route are statics that outlive a test, so they are set
    // before the boot scene is loaded.
    GameManager::level = level;
    GameManager::isLoad = false;
    PreloadManager::straightToLevel = true;
    rt_.LoadSceneNow("Boot Scene");
    Step();  // the boot prepares the stores and asks for the game scene
    FindManager();
    if (!manager_ && !tutorial_) {
        ADD_FAILURE() << "the level's scene has neither a GameManager nor a TutorialManager";
        return;
    }
    // Without startUp the caller receives the level before its fade-in has been waited for and can
    // watch the opening frame by frame.
    if (startUp) {
        Step();
        WaitForFadeIn();
    }
}

Walkthrough::Walkthrough(FromBoot, int width, int height) {
    Boot(width, height);
    GameManager::level = 1;
    GameManager::isLoad = false;
    PreloadManager::straightToLevel = false;
    rt_.LoadSceneNow("Boot Scene");
    Step();  // the boot prepares the stores and asks for the front of the game
    // The step above may already have brought the next scene in, so no new one is demanded here;
    // any scene without a visible fade will do.
    WaitForSceneWith([] { return true; }, 120, /*newScene=*/false);
}

// A scene is in once no fade panel is shown and, in a level, the hero is free.
bool Walkthrough::WaitForSceneWith(const std::function<bool()>& present, int frameCap, bool newScene) {
    // The marks must be set before the first step, or the scene being waited for could be marked
    // as the old one.
    if (newScene) MarkScene();
    for (int frames = 0; frames <= frameCap; ++frames) {
        Step();
        if (!present() || (newScene && SceneMarked())) continue;
        platform::SceneObject* fade = rt_.FindObject("Fade Panel");
        // The manager pointers are looked up again because the old ones may have gone with their
        // scene.
        FindManager();
        Hero* h = heroOrNull();
        // Menus have no hero, so for them a hidden or absent fade panel is enough.
        if ((!fade || !fade->activeInHierarchy()) && (!h || !h->isAnimating)) return true;
    }
    ADD_FAILURE() << "the next scene did not open within " << frameCap << " frames";
    return false;
}

Walkthrough::~Walkthrough() {
    // The recorder needs the runtime's last frame number, so it is finished while the runtime is
    // still there.
    recorder_.Finish(rt_.system<platform::InputSystem>().frame());
    PreloadManager::straightToLevel = false;
}

void Walkthrough::Enter(int level, bool isLoad) {
    GameManager::level = level;
    GameManager::isLoad = isLoad;
    // This loads the level's scene directly, without passing through the boot scene again.
    rt_.LoadSceneNow(LevelScene(level));
    FindManager();
    Step();
    WaitForFadeIn();
}

void Walkthrough::FindManager() {
    manager_ = rt_.FindInstance<GameManager>();
    tutorial_ = rt_.FindInstance<TutorialManager>();
}

// The result is null outside a level, for instance in the menus, so callers there must check it.
Hero* Walkthrough::heroOrNull() const {
    if (manager_) return manager_->hero();
    return tutorial_ && tutorial_->tutorialController ? tutorial_->tutorialController->hero : nullptr;
}

// Use this in a level or the tutorial; elsewhere both managers are null and there is no room to
// return.
RoomController& Walkthrough::room() const {
    if (manager_) return *manager_->roomController;
    return *tutorial_->tutorialController;
}

namespace {
// Left on the scene root's object to tell its scene from a later one, whose manager may
// come to live at the same address.
class SceneMark : public platform::Component {};
}  // namespace

// Every root object of the running scene carries the mark; a new scene's objects do not.
void Walkthrough::MarkScene() {
    for (platform::SceneObject* root : rt_.RootObjects())
        if (!root->GetComponent<SceneMark>()) root->AddComponent<SceneMark>();
}

bool Walkthrough::SceneMarked() const {
    // Persistent roots carry their mark over into the next scene, so they say nothing about which
    // scene is running and are passed over.
    for (platform::SceneObject* root : rt_.RootObjects())
        if (root->GetComponent<SceneMark>() && !root->persistent()) return true;
    return false;
}

// Another scene has come: none of the roots carries the mark.
bool Walkthrough::SceneReplaced() const { return !SceneMarked(); }

bool Walkthrough::FollowSceneChange(int frameCap) {
    return WaitForSceneWith([] { return true; }, frameCap);
}

void Walkthrough::WaitForFadeIn() {
    StepUntil([this] { return heroOrNull() && !heroOrNull()->isAnimating; }, "the fade-in to end");
}

// --- time ---

void Walkthrough::Step(int frames) { rt_.RunFrames(frames); }

// Returns the frames stepped: 0 if the hero was idle already, -1 with a test failure after the
// cap.
int Walkthrough::WaitUntilIdle(int frameCap) {
    for (int frames = 0; frames <= frameCap; ++frames) {
        if (Idle()) return frames;
        Step();
    }
    ADD_FAILURE() << "the hero is still busy after " << frameCap << " frames: isMoving " << hero().isMoving
                  << ", isAnimating " << hero().isAnimating << ", at spot '"
                  << (spot() ? spot()->object().name : std::string("none")) << "'";
    return -1;
}

int Walkthrough::WaitUntilAtSpot(int frameCap) {
    // Idle is tested first, so AtSpot compares the hero's place only once the movement is over.
    return StepUntil([this] { return Idle() && AtSpot(); }, "the hero to come to rest at its spot", frameCap);
}

bool Walkthrough::AtSpot() const {
    const platform::Transform& place = hero().transform();
    const platform::Transform& point = *spot()->point;
    // Twice the arc cosine of the dot product is the angle between two rotations: 1 gives 0
    // degrees, 0.5 gives 120. The absolute value is needed because a quaternion and its negative
    // are the same rotation, and the cap at 1 because rounding slightly above it would give NaN.
    float turn = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(place.rotation(), point.rotation())))));
    return glm::distance(place.position(), point.position()) < 1e-3f && turn < 0.1f;
}

// The condition is tested before each step, so one that already holds costs no frame and returns
// 0. Conditions may therefore also collect values as they go.
int Walkthrough::StepUntil(const std::function<bool()>& done, const std::string& what, int frameCap) {
    for (int frames = 0; frames <= frameCap; ++frames) {
        if (done()) return frames;
        Step();
    }
    ADD_FAILURE() << "still waiting for " << what << " after " << frameCap << " frames";
    return -1;
}

// --- touches ---

void Walkthrough::Tap(Vec2 screenPoint) {
    // The touch is held for two frames and the release gets a third, so a tap moves the game on by
    // three frames.
    input_.Press(screenPoint);
    Step();
    Step();
    input_.Release();
    Step();
}

void Walkthrough::TapObject(const std::string& path) {
    Vec2 point;
    if (!ColliderScreenPoint(path, point)) {
        ADD_FAILURE() << "cannot tap '" << path << "': its collider is not on the screen from spot '"
                      << (spot() ? spot()->object().name : std::string("none")) << "'";
        return;
    }
    Tap(point);
}

void Walkthrough::TapButton(const std::string& path) { Tap(ButtonCentre(path)); }

void Walkthrough::Drag(Vec2 from, Vec2 by, int steps) {
    input_.Press(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Each position is measured from the start, so rounding does not add up. Four steps by 100
        // pixels touch 25, 50, 75 and 100.
        input_.Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    input_.Release();
    Step();
}

void Walkthrough::WalkTo(const std::string& spotName) {
    TapObject(spotName);
    // This tells a tap that was ignored from a walk that ended at the wrong spot; a hero who never
    // left would satisfy the wait below at once.
    EXPECT_TRUE(hero().isMoving) << "tapping " << spotName << " did not start a walk";
    WaitUntilAtSpot();
    ASSERT_EQ(spot(), SpotNamed(spotName)) << "did not arrive at " << spotName;
}

void Walkthrough::GoBack() {
    TapButton("Return Button");
    WaitUntilAtSpot();
}

void Walkthrough::WaitForItemPopup() {
    // The pop-up belongs to the GameManager, so this needs a level scene and not the tutorial.
    StepUntil([this] { return !manager_->gameItemObtainedController->isShowing(); }, "the pop-up to go");
}

void Walkthrough::PressBack() {
    input_.PressKey(platform::Key::Back);
    Step(2);
}

// --- reading ---

platform::SceneObject* Walkthrough::Find(const std::string& path) const {
    // The first name is looked up in the whole scene and the rest below it: "Music Button/Label"
    // finds "Music Button", then its "Label". Without a slash the whole path is the first name.
    size_t slash = path.find('/');
    platform::SceneObject* head = rt_.FindObject(path.substr(0, slash));
    if (!head || slash == std::string::npos) return head;
    return head->Find(path.substr(slash + 1));
}

Vec2 Walkthrough::ScreenPointOf(Vec3 world) const {
    Vec3 p = hero().camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

bool Walkthrough::ColliderScreenPoint(const std::string& path, Vec2& out) const {
    platform::SceneObject* object = Find(path);
    if (!object) return false;
    platform::Collider* collider = object->GetComponent<platform::Collider>();
    // The object's own collider is preferred; one among its children serves when it has none.
    if (!collider) collider = object->GetComponentInChildren<platform::Collider>(true);
    if (!collider) return false;
    Vec3 p = hero().camera->WorldToScreenPoint(collider->WorldCenter());
    out = {p.x, p.y};
    // A point behind the camera can still project to coordinates within the screen, so its depth
    // must be positive as well.
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(platform::Screen::width()) &&
           p.y <= static_cast<float>(platform::Screen::height());
}

Vec2 Walkthrough::ButtonCentre(const std::string& path) const {
    platform::SceneObject* object = Find(path);
    const platform::UiRect* rect = object ? object->GetComponent<platform::UiRect>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no UI object '" << path << "'";
        // The failure does not stop the test, so a tap on a missing button still goes ahead, at
        // the screen's origin.
        return {0, 0};
    }
    return rect->ScreenRect().center();
}

bool Walkthrough::BoolValue(const std::string& path, const std::string& key) const {
    RoomObject* o = Get<RoomObject>(path);
    // The key is checked first because at() throws for a missing one, which would hide which
    // object and key were meant.
    if (!o || !o->boolValues.count(key)) {
        ADD_FAILURE() << "no bool value '" << key << "' on '" << path << "'";
        return false;
    }
    return o->boolValues.at(key);
}

int Walkthrough::IntValue(const std::string& path, const std::string& key) const {
    RoomObject* o = Get<RoomObject>(path);
    if (!o || !o->intValues.count(key)) {
        ADD_FAILURE() << "no int value '" << key << "' on '" << path << "'";
        return 0;
    }
    return o->intValues.at(key);
}

bool Walkthrough::ButtonInteractable(const std::string& path) const {
    const platform::UiButton* button = Get<platform::UiButton>(path);
    if (!button) {
        ADD_FAILURE() << "no button '" << path << "'";
        return false;
    }
    return button->IsInteractable();
}

int Walkthrough::SoundCount(const std::string& name) const {
    const Sound* sound = AudioManager::instance ? AudioManager::instance->Find(name) : nullptr;
    if (!sound || !sound->source) {
        // A plain 0 for an unknown sound would look like silence and let a test expecting none
        // pass, so it is reported as a failure.
        ADD_FAILURE() << "the audio manager has no sound '" << name << "'";
        return 0;
    }
    return sound->source->playCount();
}

}  // namespace hollowmere::testing
