// See map_controller.h.
#include "shell/map_controller.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/pointer_drag.h"
#include "persistence/save_main_variables.h"
#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "shell/level_button.h"
#include "shell/map_details_controller.h"
#include "shell/map_manager.h"

namespace hollowmere {

namespace {

// Turns the chosen pack and the saved progress into a map that can be panned, zoomed and stepped
// through. Levels are numbered across both packs, 1 to 10 basic and 11 to 20 extra. Prepare
// selects the last level of the pack, closes buttons and places the marker and the camera rig.
// PrevLevel and NextLevel go through Select, which updates the details panel and sets focusTarget
// for Glide to approach. Touches and arrow keys clear isFocusing, so the player's own movement
// ends a glide.
constexpr int kPackSize = 10;
// One full turn in radians, the period at which the sine in the marker's bob repeats.
constexpr float kTurn = 6.28318530718f;

using platform::Input;
using platform::Vec2;
using platform::Vec3;

}  // namespace

// Progress counts completed levels within a pack, and one more than that is open. With
// basicPackProgress 3, levels 1 to 4 are open; with extraPackProgress 0, level 11 becomes 1 <= 1
// and is open, while level 12 is not. No save counts as progress 0, and numbers outside 1 to 20
// are closed.
bool MapController::IsOpen(int level) {
    const SaveMainVariables* progress = SaveMainVariables::instance;
    if (level >= 1 && level <= kPackSize) return level <= (progress ? progress->basicPackProgress : 0) + 1;
    if (level > kPackSize && level <= 2 * kPackSize)
        return level - kPackSize <= (progress ? progress->extraPackProgress : 0) + 1;
    return false;
}

bool MapController::CanEnter(int level) { return IsOpen(level) && GameManager::LevelExists(level); }

bool MapController::extraPack() const { return MapManager::pack != 0; }

// Level L sits at index L - 1. A level outside the list gives null, which the callers here check
// for, so a short list leaves levels without a button instead of reading past its end.
platform::Transform* MapController::ButtonOf(int level) const {
    if (level < 1 || level > static_cast<int>(levelButtons.size())) return nullptr;
    return levelButtons[static_cast<size_t>(level - 1)];
}

LevelButton* MapController::LevelButtonOf(int level) const {
    platform::Transform* t = ButtonOf(level);
    return t ? t->object().GetComponent<LevelButton>() : nullptr;
}

float MapController::MarkerPhase(double seconds) const {
    // The remainder is taken in double before narrowing to float, so the bob stays smooth after a
    // long running time. At 10 s and speed 3 the angle is 30, which wraps to about 4.87.
    return static_cast<float>(std::fmod(seconds * static_cast<double>(markerSpeed), static_cast<double>(kTurn)));
}

// --- preparing ---

void MapController::Prepare() {
    isTouched = false;
    isFocusing = false;
    const SaveMainVariables* progress = SaveMainVariables::instance;
    if (map1) map1->SetActive(!extraPack());
    if (map2) map2->SetActive(extraPack());
    // The save keeps the last level as a number within its pack, so the extra pack's is shifted by
    // 10: a lastExtraLevel of 3 selects level 13. Without a save the first level of the pack is
    // selected. This must come before SetMarker and FocusOn, which both work from the selection.
    currentLevel = extraPack() ? (progress ? progress->lastExtraLevel : 1) + kPackSize
                               : (progress ? progress->lastBasicLevel : 1);
    SetLevelButtons();
    SetMarker();
    focusTarget = FocusOn(currentLevel);
    // On opening, the rig is put straight on its target; isFocusing stays false, so there is no
    // glide.
    if (mapCameraController) mapCameraController->SetPosition(focusTarget);
}

// Only the pack shown is touched; levels still closed, or still to come, lose their collider.
void MapController::SetLevelButtons() {
    int first = extraPack() ? kPackSize + 1 : 1;
    for (int level = first; level < first + kPackSize; ++level) {
        LevelButton* button = LevelButtonOf(level);
        if (!button) continue;
        bool exists = GameManager::LevelExists(level);
        if (!exists) button->ShowComingSoon();
        if (!IsOpen(level) || !exists) button->Deactivate();
    }
}

void MapController::SetMarker() {
    platform::Transform* button = ButtonOf(currentLevel);
    if (!marker || !button) return;
    Vec3 at = button->position();
    // The height uses the same formula as BobMarker, so a change of selection moves the marker
    // sideways without breaking its bob. It swings between 1.21 and 1.71.
    marker->SetPosition(Vec3(at.x, std::sin(MarkerPhase(platform::Time::time())) * kMarkerBob + kMarkerHeight, at.z));
}

// Gives the rig's resting place for a level and keeps the rig's present height. For a button at x
// 2, z 10 the default offsets give x 3, z 6 in landscape and x 2, z 2 upright. A square screen
// counts as landscape, and a missing button as the origin.
Vec3 MapController::FocusOn(int level) const {
    platform::Transform* button = ButtonOf(level);
    Vec3 at = button ? button->position() : Vec3(0);
    float y = mapCameraController ? mapCameraController->position().y : 0;
    bool upright = platform::Screen::height() > platform::Screen::width();
    Vec2 offset = upright ? portraitFocusOffset : focusOffset;
    return Vec3(at.x + offset.x, y, at.z + offset.y);
}

void MapController::LimitPosition() {
    if (!mapCameraController) return;
    Vec3 p = mapCameraController->position();
    // std::clamp requires each minimum to be no greater than its maximum, so the limits set on the
    // component must keep that order.
    p.x = std::clamp(p.x, cameraMinX, cameraMaxX);
    p.z = std::clamp(p.z, cameraMinZ, cameraMaxZ);
    mapCameraController->SetPosition(p);
}

void MapController::LimitZoom() {
    if (!mapCamera) return;
    platform::Transform& t = mapCamera->transform();
    // The limits are negative: with the defaults, -14 is the farthest and -6 the nearest. A z of
    // -16 becomes -14, and at a limit x and y are set to 0 as well.
    if (t.localPosition.z < cameraMinZoom) t.localPosition = Vec3(0, 0, cameraMinZoom);
    else if (t.localPosition.z > cameraMaxZoom) t.localPosition = Vec3(0, 0, cameraMaxZoom);
}

// --- choosing a level ---

void MapController::LevelButtonClicked(int level) {
    // A tap on the map moves the marker and updates the details but leaves the camera where it is,
    // unlike Select.
    currentLevel = level;
    SetMarker();
    if (mapManager && mapManager->mapDetailsController) mapManager->mapDetailsController->UpdateDetails(level);
}

void MapController::PrevLevel() {
    // The lowest level that can step back is 2, or 12 in the extra pack, so the selection stays
    // within its pack.
    if (currentLevel < (extraPack() ? kPackSize + 2 : 2)) return;
    --currentLevel;
    Select();
}

void MapController::NextLevel() {
    // Stops at 10 or 20. Whether the next level is open is not tested here; UpdateDetails shows
    // the next button according to progress.
    if (currentLevel > (extraPack() ? 2 * kPackSize - 1 : kPackSize - 1)) return;
    ++currentLevel;
    Select();
}

void MapController::Select() {
    SetMarker();
    if (mapManager && mapManager->mapDetailsController) mapManager->mapDetailsController->UpdateDetails(currentLevel);
    focusTarget = FocusOn(currentLevel);
    isFocusing = true;
}

// --- every frame ---

void MapController::Update() {
    BobMarker();
    // Any count other than two goes to OneFinger, including none, because it must still see the
    // release that ends a pan.
    if (Input::touchCount() == 2) TwoFingers();
    else OneFinger();
    ArrowKeys();
    Glide();
}

void MapController::BobMarker() {
    if (!marker) return;
    Vec3 p = marker->position();
    p.y = std::sin(MarkerPhase(platform::Time::time())) * kMarkerBob + kMarkerHeight;
    marker->SetPosition(p);
}

// A press that is over a panel by either test never starts a pan.
void MapController::OneFinger() {
    if (!isTouched) {
        if (Input::touchCount() != 1 || !Input::GetPointerDown()) return;
        if (Input::IsPointerOverUI() || Input::IsTouchOverUI(Input::GetTouch(0).fingerId)) return;
        startTouch_ = Input::pointerPosition();
        isTouched = true;
        isFocusing = false;
        return;
    }
    // Ends a pan whose pointer is neither held nor released in this frame, so no movement is taken
    // from it.
    if (!Input::GetPointer() && !Input::GetPointerUp()) {
        isTouched = false;
        return;
    }
    Vec2 now = Input::pointerPosition();
    // Scales pixels to a screen 800 units high, so a drag over the same share of the height pans
    // equally at any resolution: 100 pixels on a height of 1600 count as 50.
    float perPixel = 800.0f / static_cast<float>(platform::Screen::height());
    float deltaX = (now.x - startTouch_.x) * perPixel;
    float deltaZ = (now.y - startTouch_.y) * perPixel;
    // Despite its name this holds the last position handled, which makes each delta the movement
    // since the previous frame.
    startTouch_ = now;
    if (mapCameraController) {
        // The rig moves against the finger, so the map appears to follow it.
        mapCameraController->SetPosition(mapCameraController->position() +
                                          Vec3(-deltaX, 0, -deltaZ) * kNominalDragFrame * moveSpeed);
        LimitPosition();
    }
    if (Input::GetPointerUp()) isTouched = false;
}

void MapController::TwoFingers() {
    // Dropping the pan here means the finger left after a pinch needs a new press; otherwise the
    // map would jump by the distance from the old startTouch_.
    isTouched = false;
    isFocusing = false;
    const platform::Touch& a = Input::GetTouch(0);
    const platform::Touch& b = Input::GetTouch(1);
    // The earlier finger distance is rebuilt by taking each touch's last movement off its present
    // position.
    float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    float after = glm::length(a.position - b.position);
    // Spreading the fingers makes the difference negative, and the negative factor turns it into a
    // move nearer. From 200 to 250 pixels at speed 4 and a nominal 1/60 s, z grows by about 0.67.
    MoveZoom((before - after) * zoomSpeed * kNominalDragFrame * -0.2f);
}

void MapController::ArrowKeys() {
    if (Input::GetKey(platform::Key::Up)) {
        isFocusing = false;
        MoveZoom(platform::Time::deltaTime() * zoomSpeed);
    }
    if (Input::GetKey(platform::Key::Down)) {
        isFocusing = false;
        MoveZoom(-platform::Time::deltaTime() * zoomSpeed);
    }
}

void MapController::MoveZoom(float by) {
    if (!mapCamera) return;
    mapCamera->transform().localPosition.z += by;
    LimitZoom();
}

void MapController::Glide() {
    if (!isFocusing || !mapCameraController) return;
    // Covers a share of the remaining distance each frame, so the glide slows as it arrives: at
    // 1/60 s the share is 1/30. The clamp keeps a frame longer than half a second from
    // overshooting the target.
    float t = std::clamp(2 * platform::Time::deltaTime(), 0.0f, 1.0f);
    Vec3 p = mapCameraController->position();
    mapCameraController->SetPosition(p + (focusTarget - p) * t);
}

REGISTER_COMPONENT(MapController, platform::Component, FIELD(mapManager), FIELD(mapCameraController), FIELD(mapCamera),
                   FIELD(map1), FIELD(map2), FIELD(levelButtons), FIELD(marker), FIELD(cameraMinX), FIELD(cameraMaxX),
                   FIELD(cameraMinZ), FIELD(cameraMaxZ), FIELD(moveSpeed), FIELD(cameraMinZoom), FIELD(cameraMaxZoom),
                   FIELD(zoomSpeed), FIELD(markerSpeed), FIELD(focusOffset), FIELD(portraitFocusOffset));

}  // namespace hollowmere
