// The level map of one pack: ten level buttons on a 3D map seen from above, a marker bobbing
// over the selected level, the camera panned with one finger and zoomed with two (or the
// arrow keys), each within its limits. Levels open one after another within their pack; a
// level whose room is not in the game yet stays closed and shows that it is coming.
//
// Pan and pinch scale a finger's movement by a nominal 1/60 s, like every drag of the game,
// and the frame in which the finger lifts still moves the map.
#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
class SceneObject;
class Transform;
}  // namespace platform

namespace hollowmere {

class LevelButton;
class MapManager;

class MapController : public platform::Component {
public:
    MapManager* mapManager = nullptr;
    platform::Transform* mapCameraController = nullptr;
    platform::Camera* mapCamera = nullptr;
    platform::SceneObject* map1 = nullptr;
    platform::SceneObject* map2 = nullptr;
    std::vector<platform::Transform*> levelButtons;  // entry L - 1 is level L
    platform::Transform* marker = nullptr;
    float cameraMinX = -5, cameraMaxX = 5, cameraMinZ = -5, cameraMaxZ = 30;
    float moveSpeed = 1;
    float cameraMinZoom = -14, cameraMaxZoom = -6;
    float zoomSpeed = 4;
    float markerSpeed = 3;
    // Where the camera rig settles from the chosen level's button (x and z): beside it in
    // landscape, where the details panel takes the right; further back upright, where the
    // panel takes the lower half, so the level shows above it.
    platform::Vec2 focusOffset{1, -4};
    platform::Vec2 portraitFocusOffset{0, -8};

    int currentLevel = 1;
    bool isTouched = false;
    bool isFocusing = false;
    platform::Vec3 focusTarget{0};

    static constexpr float kMarkerHeight = 1.46f;
    static constexpr float kMarkerBob = 0.25f;

    // Whether progress has opened the level (1-20): the first of a pack always, then each
    // after the last one completed in the same pack.
    static bool IsOpen(int level);
    // Open and with a room in the game.
    static bool CanEnter(int level);
    // The marker's phase at a time: the angle in radians, wrapped to one turn.
    float MarkerPhase(double seconds) const;

    void Prepare();
    void SetLevelButtons();
    void SetMarker();
    void LimitPosition();
    void LimitZoom();
    void LevelButtonClicked(int level);
    void PrevLevel();
    void NextLevel();

    bool extraPack() const;
    platform::Transform* ButtonOf(int level) const;
    LevelButton* LevelButtonOf(int level) const;

    void Update() override;

private:
    void BobMarker();
    void OneFinger();
    void TwoFingers();
    void ArrowKeys();
    void Glide();
    void Select();
    platform::Vec3 FocusOn(int level) const;
    void MoveZoom(float by);

    platform::Vec2 startTouch_{0};
};

}  // namespace hollowmere
